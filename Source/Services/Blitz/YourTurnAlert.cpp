/*
 * Plays a delayed cue when the turn becomes the local player's. Start follows the loader; while a
 * match is loaded, a second subscription follows that match. Its states are reduced to one flag in
 * SetPlayersTurn, and a change of that flag to true starts the delay.
 */
#include "Services/Blitz/YourTurnAlert.h"

#include "Models/MatchExtensions.h"
#include "Services/Audio/AudioHaptics.h"
#include "Tools/Diagnostics/InstanceTracker.h"

namespace Kavelo {

YourTurnAlert::YourTurnAlert(
    const ICubit<MatchLoaderBlocState>& matchLoaderBloc, const ICubit<MatchBlocState>& matchBloc)
    : _matchLoaderBloc(matchLoaderBloc), _matchBloc(matchBloc)
{
    InstanceTracker::Register(*this);
}

YourTurnAlert::~YourTurnAlert()
{
    Dispose();
    InstanceTracker::Deregister(*this);
}

void YourTurnAlert::Start()
{
    _disposables += _matchLoaderBloc.OnStateChanges().Subscribe(
        [this](const MatchLoaderBloc::StatePtr& state) { OnLoaderState(state); });
}

void YourTurnAlert::Dispose()
{
    // Ends both subscriptions but leaves the task scope alone, so a delay that has already begun
    // is not cancelled here.
    _matchDisposables.Dispose();
    _disposables.Dispose();
}

void YourTurnAlert::OnLoaderState(const MatchLoaderBloc::StatePtr& state)
{
    // Dropped on every loader state, so that two Loaded states in a row do not leave two
    // subscriptions.
    _matchDisposables.Dispose();
    if (!dynamic_cast<const MatchLoaderBloc::Loaded*>(state.get()))
        return;
    _matchDisposables += _matchBloc.OnStateChanges().Subscribe(
        [this](const MatchBloc::StatePtr& match) { OnMatchState(match); });
}

void YourTurnAlert::OnMatchState(const MatchBloc::StatePtr& state)
{
    const auto* active = dynamic_cast<const MatchBloc::ActiveMatch*>(state.get());
    // Any state other than an active match counts as not the player's turn; the test of active
    // also guards the dereferences after it.
    SetPlayersTurn(active && MatchExtensions::IsPlayersTurn(*active->Match) &&
        !MatchExtensions::IsType(*active->Match, MatchType::AI));
}

void YourTurnAlert::SetPlayersTurn(bool isPlayersTurn)
{
    // Repeated states of the same turn stop here. The sequence false, true, true, false, true
    // starts two cues, not three.
    if (isPlayersTurn == _isPlayersTurn)
        return;
    _isPlayersTurn = isPlayersTurn;
    if (isPlayersTurn)
        _tasks.Start(PlayCueAfterDelay());
}

Task<> YourTurnAlert::PlayCueAfterDelay()
{
    // The cue plays even when the turn has moved on meanwhile: the player did have the turn.
    co_await Delay(CueDelay);
    AudioHaptics::Play(AudioHapticKey::YourTurn);
}

} // namespace Kavelo
