/*
 * Pairs matches with turns and derives changed copies of such pairs. The sync methods read the
 * latest game data of the turn and write scores, step or final status into a copy of the match,
 * while CopyWithMatch puts that copy beside the same turn. Nothing is changed in place, so a
 * caller must go on with the returned pair. Where the turn has no game data, the sync methods
 * return Nothing.
 */
#include "Match/Conversion/MatchTurn.h"

#include "Game/Serialization/GameTurnExtensions.h"
#include "Models/BlitzMatch.h"
#include "Models/CasualMatch.h"
#include "Runtime/Errors.h"
#include "Runtime/MainLoop.h"

#include <chrono>

namespace Kavelo {

namespace {

Option<GameTurnRef> TurnOf(GameTurnRef gameTurn)
{
    return Option<GameTurnRef>(std::move(gameTurn));
}

UtcTime UtcNow()
{
    // The main loop's clock is preferred, so that timestamps agree with the rest of the loop; the
    // system clock serves when no loop is current.
    if (const MainLoop* loop = MainLoop::TryCurrent())
        return loop->UtcNow();
    return std::chrono::system_clock::now();
}

/// The same change for a casual and a blitz match, each copied as its own kind.
template <typename Change>
MultiplayerMatchRef CopyMultiplayer(const MultiplayerMatchRef& match, Change&& change)
{
    // The change is called with the concrete type, so it must compile for both kinds; the callers
    // pass generic lambdas. A null match fails both casts and ends in the exception.
    if (auto casual = std::dynamic_pointer_cast<const CasualMatch>(match))
        return change(*casual);
    if (auto blitz = std::dynamic_pointer_cast<const BlitzMatch>(match))
        return change(*blitz);
    throw InvalidOperationException("invalid match type in MatchTurn");
}

} // namespace

MatchTurnRef MatchTurn::FromMatchAndTurn(const MatchRef& match, GameTurnRef gameTurn)
{
    // A null match fails both casts as well and is reported as an invalid type.
    if (auto ai = std::dynamic_pointer_cast<const AIMatch>(match))
        return FromMatchAndTurn(std::move(ai), std::move(gameTurn));
    if (auto multiplayer = std::dynamic_pointer_cast<const MultiplayerMatch>(match))
        return FromMatchAndTurn(std::move(multiplayer), std::move(gameTurn));
    throw InvalidOperationException("invalid match type in MatchTurn.FromMatchAndTurn");
}

AIMatchTurnRef MatchTurn::FromMatchAndTurn(AIMatchRef match, GameTurnRef gameTurn)
{
    return std::make_shared<const AIMatchTurn>(std::move(match), TurnOf(std::move(gameTurn)));
}

MultiplayerMatchTurnRef MatchTurn::FromMatchAndTurn(MultiplayerMatchRef match, GameTurnRef gameTurn)
{
    return std::make_shared<const MultiplayerMatchTurn>(std::move(match), TurnOf(std::move(gameTurn)));
}

void MatchTurn::ThrowInvalidMatchTurnType()
{
    throw InvalidOperationException("invalid MatchTurn type");
}

Option<AIMatchTurnRef> MatchTurn::WhereAI(const MatchTurnRef& matchTurn)
{
    // Another kind of turn makes the cast give null, which goes to Option's constructor.
    return Option<AIMatchTurnRef>(std::dynamic_pointer_cast<const AIMatchTurn>(matchTurn));
}

Option<MultiplayerMatchTurnRef> MatchTurn::WhereMultiplayer(const MatchTurnRef& matchTurn)
{
    return Option<MultiplayerMatchTurnRef>(std::dynamic_pointer_cast<const MultiplayerMatchTurn>(matchTurn));
}

bool MatchTurn::HasLatestGameData(
    const IMatchTurn& matchTurn, const std::function<bool(const GameData&)>& predicate)
{
    // Without any game data the answer is false and the predicate is not called.
    return GameTurnExtensions::LatestGameData(matchTurn.GameTurn())
        .Select([] { return false; }, [&](const GameData& data) { return predicate(data); });
}

bool MatchTurn::IsMatchBehind(const IMatchTurn& matchTurn)
{
    // A match at step 5 whose turn has reached step 7 is behind; equal steps are not.
    return matchTurn.Match()->Step() < GameTurnExtensions::LatestStep(matchTurn.GameTurn());
}

Option<AIMatchTurnRef> MatchTurn::CopyWithMatch(const AIMatchTurnRef& matchTurn, AIMatchRef match)
{
    // Only the match is replaced; the new pair refers to the same turn record.
    return AIMatchTurnRef(std::make_shared<const AIMatchTurn>(std::move(match), matchTurn->GameTurn()));
}

MultiplayerMatchTurnRef MatchTurn::CopyWithMatch(
    const MultiplayerMatchTurnRef& matchTurn, MultiplayerMatchRef match)
{
    return std::make_shared<const MultiplayerMatchTurn>(std::move(match), matchTurn->GameTurn());
}

Option<AIMatchTurnRef> MatchTurn::SyncGameData(const AIMatchTurnRef& matchTurn)
{
    // GoodGuy is the local player, so his score becomes the player's and BadGuy's the AI's. Bind
    // is used because this CopyWithMatch returns an Option itself; the multiplayer overload
    // returns a plain reference and needs Map.
    return GameTurnExtensions::LatestGameData(matchTurn->GameTurn()).Bind([&](const GameData& data) {
        return CopyWithMatch(
            matchTurn, matchTurn->AIMatch()->CopyWith({}, data.GoodGuy.Score, data.BadGuy.Score, data.Step));
    });
}

Option<MultiplayerMatchTurnRef> MatchTurn::SyncGameData(const MultiplayerMatchTurnRef& matchTurn)
{
    return GameTurnExtensions::LatestGameData(matchTurn->GameTurn()).Map([&](const GameData& data) {
        return CopyWithMatch(
            matchTurn, CopyMultiplayer(matchTurn->MultiplayerMatch(), [&](const auto& match) {
                // The empty arguments are the two player statuses and the match status, which
                // SyncGameOverStatus fills in instead.
                return MultiplayerMatchRef(
                    match.CopyWith(data.GoodGuy.Score, data.BadGuy.Score, {}, {}, {}, data.Step));
            }));
    });
}

Option<AIMatchTurnRef> MatchTurn::AddTimestampToAIMatch(const AIMatchTurnRef& matchTurn)
{
    // The time is the first argument of CopyWith, the one that SyncGameData passes empty.
    return CopyWithMatch(matchTurn, matchTurn->AIMatch()->CopyWith(UtcNow()));
}

MultiplayerMatchTurnRef MatchTurn::SetOpponentAsActive(const MultiplayerMatchTurnRef& matchTurn)
{
    return CopyWithMatch(matchTurn, CopyMultiplayer(matchTurn->MultiplayerMatch(), [](const auto& match) {
        return MultiplayerMatchRef(match.CopyWithOpponentAsActivePlayer());
    }));
}

MultiplayerMatchTurnRef MatchTurn::SetExpireTimeStale(const MultiplayerMatchTurnRef& matchTurn)
{
    auto blitz = std::dynamic_pointer_cast<const BlitzMatch>(matchTurn->MultiplayerMatch());
    // Only blitz matches have an expire time; any other pair is returned as it is, the same
    // pointer.
    if (!blitz)
        return matchTurn;
    return CopyWithMatch(matchTurn, blitz->CopyWithStaleExpireTime());
}

Option<MultiplayerMatchTurnRef> MatchTurn::SyncGameOverStatus(const MultiplayerMatchTurnRef& matchTurn)
{
    // The result comes from the latest scores alone: 150 to 120 makes the local player Won and the
    // opponent Lost. The match is marked Ended without a test that the game is over, so the caller
    // must know that it is.
    return GameTurnExtensions::LatestGameData(matchTurn->GameTurn()).Map([&](const GameData& data) {
        // A tie is no win: the local player is Lost and the opponent Won.
        const bool localWon = data.GoodGuy.Score > data.BadGuy.Score;
        const auto local = localWon ? PlayerInMatchStatus::Won : PlayerInMatchStatus::Lost;
        const auto opponent = localWon ? PlayerInMatchStatus::Lost : PlayerInMatchStatus::Won;
        return CopyWithMatch(
            matchTurn, CopyMultiplayer(matchTurn->MultiplayerMatch(), [&](const auto& match) {
                // Scores and step are not passed here; SyncGameData brings those over.
                return MultiplayerMatchRef(
                    match.CopyWith({}, {}, local, opponent, MultiplayerMatchStatus::Ended));
            }));
    });
}

} // namespace Kavelo
