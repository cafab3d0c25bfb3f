/*
 * Turns button actions into requests to the host. DoAction feeds a subject whose throttled stream
 * reaches OnMatchAction, which reads the current match and, for actions that need a certain kind
 * of match, checks it before calling the repository. Where the match does not fit, a warning is
 * usually logged instead. Sharing takes its own path through ShowShare. After Dispose, which the
 * destructor also calls, actions are dropped.
 */
#include "Flow/Actions/MatchActions.h"

#include "Flow/Actions/GameUIMessager.h"
#include "Match/Blocs/CurrentMatch.h"
#include "Match/Chat/ChatBloc.h"
#include "Match/Screens/GameUIRepository.h"
#include "Models/MatchExtensions.h"
#include "Models/MatchShare.h"
#include "Tools/Diagnostics/InstanceTracker.h"
#include "Tools/Diagnostics/Remote.h"

namespace Kavelo {

namespace {

using namespace MatchExtensions;

/// An action that does not fit the match on the table: a button shown when it should not be.
std::function<void()> Warn(std::string_view type, std::string_view detail)
{
    // Returns the warning as a callback, so it is logged only if the match does not fit. It keeps
    // views, not copies, so both texts must outlive it; the literals passed here do.
    return [type, detail] { Remote::Log("MatchActions", type, LogSeverity::Warning, detail); };
}

} // namespace

MatchActions::MatchActions(ChatBloc& chatBloc, CurrentMatch& currentMatch, GameUIRepository& gameUIRepository,
    GameUIMessager& gameUIMessager)
    : _chatBloc(chatBloc), _currentMatch(currentMatch), _gameUIRepository(gameUIRepository),
      _gameUIMessager(gameUIMessager)
{
    InstanceTracker::Register(*this);
    // One window covers all actions: after a share at 0 s, a chat at 0.4 s is dropped and one at
    // 1.2 s passes.
    _disposables += _matchActionSubject.AsObservable()
                        .ThrottleFirst(ActionWindow)
                        .Subscribe([this](const MatchAction& action) { OnMatchAction(action); });
}

MatchActions::~MatchActions()
{
    Dispose();
}

void MatchActions::Dispose()
{
    // The exchange makes a second call do nothing, as when the destructor follows an explicit
    // Dispose.
    if (std::exchange(_disposed, true))
        return;
    _disposables.Dispose();
    InstanceTracker::Deregister(*this);
}

void MatchActions::DoAction(MatchAction action)
{
    if (!_disposed)
        _matchActionSubject.OnNext(action);
}

void MatchActions::OnMatchAction(MatchAction action)
{
    // Held as a local for the whole switch, so the checks and the requests concern the same match.
    const MatchOption match = _currentMatch.Match();
    auto& screens = _gameUIRepository;
    switch (action) {
    case MatchAction::ExitGame:
        screens.ExitGame();
        break;
    case MatchAction::MuteOpponent:
        // A match still waiting for its opponent has nobody to mute.
        IfMultiplayer(
            match,
            [&](const MultiplayerMatch& mp) {
                mp.OpponentPlayer().IfSomething(
                    [&](const PlayerRef& opponent) { screens.PromptMuteOpponent(*opponent->UserRef()); });
            },
            Warn("MuteOpponent", "Mute opponent with no opponent or multiplayer match"));
        break;
    case MatchAction::RematchAI:
        IfAI(
            match, [&](const AIMatch& ai) { screens.RematchAI(ai); },
            Warn("RematchAI", "Rematch with no match"));
        break;
    case MatchAction::RematchCasual:
        IfCasual(
            match, [&](const CasualMatch& casual) { screens.RematchMultiplayer(casual); },
            Warn("RematchCasual", "Rematch with no match"));
        break;
    case MatchAction::DeclineRematchCasual:
        IfCasual(
            match, [&](const CasualMatch& casual) { screens.DeclineRematchMultiplayer(casual); },
            Warn("DeclineRematchCasual", "Decline rematch with no match"));
        // Whatever the match, the player is done with it: the host offers the next game.
        _gameUIMessager.SendUpdate(true, false, false);
        break;
    case MatchAction::PlayAgainBlitz:
        IfBlitz(
            match, [&](const BlitzMatch& blitz) { screens.PlayAgain(blitz); },
            Warn("PlayAgainBlitz", "Play again with no match"));
        break;
    case MatchAction::ResignMultiplayer:
        IfMultiplayer(
            match, [&](const MultiplayerMatch& mp) { screens.PromptResignMultiplayerMatch(mp); },
            Warn("ResignMultiplayer", "Resign multiplayer game with no multiplayer match"));
        break;
    case MatchAction::DeleteAIMatch:
        // A match of another kind is passed over here without a warning.
        IfAI(
            match, [&](const AIMatch& ai) { screens.PromptDeleteAIMatch(ai); }, [] {});
        break;
    case MatchAction::ShowShare:
        ShowShare();
        break;
    case MatchAction::ShowChat:
        IfMultiplayer(
            match,
            [&](const MultiplayerMatch&) {
                screens.ShowChat();
                _chatBloc.PushEvent(std::make_shared<ChatBloc::ChatOpened>());
            },
            Warn("ShowChat", "Show chat with no multiplayer match"));
        break;
    case MatchAction::ShowStatsVsOpponent: {
        const auto multiplayer = WhereMultiplayer(match);
        // The opponent is checked too, as a match may still be waiting for one; ValueUnsafe is
        // read only once the first check has held.
        if (multiplayer.IsSomething() && HasMultiplayerOpponent(match))
            screens.ShowStatsVsOpponent(*multiplayer.ValueUnsafe());
        else
            Warn("ShowStatsVsOpponent", "Show stats vs. opponent with no opponent or multiplayer match")();
        break;
    }
    default:
        break;
    }
}

// Without a message nothing is shown. The button's rect is the last one set, or nothing if none
// was.
void MatchActions::ShowShare()
{
    const MatchOption match = _currentMatch.Match();
    if (match.IsNothing()) {
        Warn("ShowShare", "Share with no match")();
        return;
    }
    // Refers into the local option above, which was just checked and holds the match until the
    // end.
    const MatchRef& held = match.ValueUnsafe();
    // The text builder reports a match that is not over itself.
    if (const auto message = MatchShare::GetShareMessage(held))
        _gameUIRepository.ShowShare(held->Uuid(), *message, _shareButtonRect);
}

} // namespace Kavelo
