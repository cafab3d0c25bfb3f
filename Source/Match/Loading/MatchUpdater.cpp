/*
 * Forwards a match and its turn to the match bloc and the turn bloc, in that order and under the
 * same uuid. Loading pushes without looking at what is shown, while updating needs a current match
 * and first compares it with the incoming pair. The comparison only logs to the remote
 * diagnostics; the update goes on to both blocs whatever it finds.
 */
#include "Match/Loading/MatchUpdater.h"

#include "Game/Serialization/GameTurnExtensions.h"
#include "Models/MatchExtensions.h"
#include "Models/MultiplayerMatch.h"
#include "Tools/Diagnostics/Remote.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

namespace Kavelo {

namespace {

const char* Bool(bool value)
{
    return value ? "True" : "False";
}

/// The multiplayer status by name; a computer match says only whether it is over.
std::string StatusText(const Match& match)
{
    if (const auto* multiplayer = dynamic_cast<const MultiplayerMatch*>(&match))
        return boost::describe::enum_to_string(multiplayer->Status(), "Unknown");
    return Bool(MatchExtensions::IsMatchOver(match));
}

/// Whether the match may still disagree with its game about whose turn it is: a multiplayer match
/// that has not finished (a muted or failed match has not), or a computer match short of the win score.
bool IsStillPlayed(const Match& match)
{
    if (const auto* multiplayer = dynamic_cast<const MultiplayerMatch*>(&match))
        return !MultiplayerMatchStatusExt::IsOver(multiplayer->Status());
    return !MatchExtensions::IsMatchOver(match);
}

} // namespace

void MatchUpdater::LoadNewMatch(const IMatchTurn& matchTurn)
{
    const auto match = matchTurn.Match();
    _matchBloc.PushEvent(std::make_shared<MatchBloc::LoadNewMatch>(match));
    // The turn may be nothing; the event is pushed anyway, so the turn bloc still learns of the
    // new match.
    _gameTurnBloc.PushEvent(
        std::make_shared<GameTurnBloc::LoadTurnForNewMatch>(match->Uuid(), matchTurn.GameTurn()));
}

void MatchUpdater::UpdateMatch(const IMatchTurn& matchTurn)
{
    const auto current = _matchBloc.CurrentMatch();
    if (current.IsNothing())
        return;
    // The warnings run before the pushes, so they compare the pair with the match as it was before
    // this update.
    WarnOfMismatches(matchTurn, MatchExtensions::GetMatchUuid(current));
    const auto match = matchTurn.Match();
    _matchBloc.PushEvent(std::make_shared<MatchBloc::UpdateMatch>(match));
    _gameTurnBloc.PushEvent(
        std::make_shared<GameTurnBloc::LoadTurnForCurrentMatch>(match->Uuid(), matchTurn.GameTurn()));
}

void MatchUpdater::ClearMatch()
{
    _matchBloc.PushEvent(std::make_shared<MatchBloc::ClearMatch>());
    _gameTurnBloc.PushEvent(std::make_shared<GameTurnBloc::ClearMatch>());
}

void MatchUpdater::WarnOfMismatches(const IMatchTurn& matchTurn, const std::string& current) const
{
    // Match() returns its pointer by value, so this reference stays valid only while the pair
    // itself holds the match.
    const auto& match = *matchTurn.Match();
    const auto& incoming = match.Uuid();
    if (current != incoming)
        Remote::Log(*this, "UpdateMatch match uuid mismatch", "Current:" + current + " TMMatch:" + incoming);

    GameTurnExtensions::LatestGameData(matchTurn.GameTurn())
        .Switch(
            [&] {
                // A match at step 0 may come without game data and is not reported; one at step 3
                // is logged, together with the last raw message.
                if (match.Step() != 0)
                    Remote::Log(*this, "GameTurn missing data",
                        fmt::format("Step: {} Current: {} TMMatch:{} {}", match.Step(), current, incoming,
                            Remote::LastIncomingRawTM));
            },
            [&](const GameData& latest) {
                const bool playersTurn = MatchExtensions::IsPlayersTurn(match);
                // Example: a running match that gives the turn to the player while the latest
                // state has IsGoodGuysTurn false is logged with Match:True and Game:False. Once
                // the match is over, the two may differ without a log.
                if (IsStillPlayed(match) && playersTurn != latest.IsGoodGuysTurn)
                    Remote::Log(*this, "Whose turn mismatch",
                        fmt::format("Match:{}:{}:{}:{} Game:{}:{}:{}:{} CurrentMatch:{}", Bool(playersTurn),
                            match.Step(), StatusText(match), incoming, Bool(latest.IsGoodGuysTurn),
                            latest.Step, Bool(latest.IsOver), latest.MatchUuid.View(), current));
                if (incoming != latest.MatchUuid.View())
                    Remote::Log(*this, "UpdateMatch game turn uuid mismatch",
                        "Current:" + current + " TMMatch:" + incoming +
                            " TMGameTurn:" + std::string(latest.MatchUuid.View()));
            });
}

} // namespace Kavelo
