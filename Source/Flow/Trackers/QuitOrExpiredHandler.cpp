/*
 * Follows the states of the match holder and reacts when a match against another person has ended
 * by a resignation or an expired clock. Start makes the one subscription, OnMatchState picks out
 * the states that matter, and OnQuitOrExpired posts the notifications and then, for a blitz match
 * the local player let run out, logs and reports it. A flag kept between states holds back repeats
 * until a state without a match arrives.
 */
#include "Flow/Trackers/QuitOrExpiredHandler.h"

#include "Match/Screens/GameUIRepository.h"
#include "Models/MultiplayerMatch.h"
#include "Runtime/MainLoop.h"
#include "Tools/Diagnostics/InstanceTracker.h"
#include "Tools/Diagnostics/Remote.h"
#include "Tools/NotificationCenter/NotificationCenter.h"

#include <fmt/format.h>

namespace Kavelo {

namespace {

// Falls back to 1.0 when no main loop is current, so the log line can still be built.
double TimeScale()
{
    const auto* loop = MainLoop::TryCurrent();
    return loop ? loop->TimeScale() : 1.0;
}

} // namespace

QuitOrExpiredHandler::QuitOrExpiredHandler(
    const ICubit<MatchBlocState>& matchBloc, GameUIRepository& gameUIRepository)
    : _matchBloc(matchBloc), _gameUIRepository(gameUIRepository)
{
    InstanceTracker::Register(*this);
}

QuitOrExpiredHandler::~QuitOrExpiredHandler()
{
    Dispose();
}

void QuitOrExpiredHandler::Start()
{
    // A held subscription means Start has already run; a second one would deliver every state
    // twice.
    if (_disposed || !_disposables.Empty())
        return;
    _disposables += _matchBloc.OnStateChanges().Subscribe(
        [this](const MatchBloc::StatePtr& state) { OnMatchState(state); });
}

void QuitOrExpiredHandler::Dispose()
{
    // The destructor comes through here as well, so the flag keeps the instance from being
    // deregistered twice.
    if (std::exchange(_disposed, true))
        return;
    _disposables.Dispose();
    InstanceTracker::Deregister(*this);
}

void QuitOrExpiredHandler::OnMatchState(const MatchBloc::StatePtr& state)
{
    if (dynamic_cast<const MatchBloc::NoMatch*>(state.get())) {
        _hasTriggered = false;
        return;
    }
    const auto* ended = dynamic_cast<const MatchBloc::EndedMatch*>(state.get());
    // Both casts give null for another kind of state or match, so a match that is not a
    // MultiplayerMatch goes no further.
    const auto* multiplayer = ended ? dynamic_cast<const MultiplayerMatch*>(ended->Match.get()) : nullptr;
    if (multiplayer && MultiplayerMatchStatusExt::IsQuitOrExpired(multiplayer->Status()))
        OnQuitOrExpired(*multiplayer);
}

void QuitOrExpiredHandler::OnQuitOrExpired(const MultiplayerMatch& match)
{
    // Later copies of the same ended match must not end the game a second time.
    if (std::exchange(_hasTriggered, true))
        return;
    auto& center = NotificationCenter::Instance();
    center.PostNotification(NotificationType::GameHUDShouldShow);
    center.PostNotification(NotificationType::GameQuitOrExpired);

    const auto localStatus = match.LocalPlayer()->Status();
    const bool timedOut =
        localStatus == PlayerInMatchStatus::TimeExpiredOn || localStatus == PlayerInMatchStatus::TimeExpired;
    // A resignation or an opponent's expiry stops here, after the notifications have gone out.
    if (match.Type() != MatchType::Blitz || !timedOut)
        return;
    Remote::Log(*this, "Blitz timeout", LogSeverity::Warning,
        fmt::format("isPlayersTurn:{} step:{} time:{}", match.IsLocalPlayersTurn() ? "True" : "False",
            match.Step(), TimeScale()));
    _gameUIRepository.BlitzTimeoutReport();
}

} // namespace Kavelo
