/*
 * Turns match loader states into the stage's frame pacing, from Start until Dispose ends the
 * subscription.
 */
#include "App/FrameRate.h"

#include "Engine/Scene/Stage.h"

namespace Kavelo {

namespace {
bool IsNotLoaded(const MatchLoaderBloc::StatePtr& state)
{
    return dynamic_cast<const MatchLoaderBloc::NotLoaded*>(state.get()) != nullptr;
}
} // namespace

void FrameRate::Start()
{
    // The state at start is applied directly, so the pacing does not depend on the subscription
    // replaying it.
    SetSlowRendering(IsNotLoaded(_matchLoaderBloc.CurrentState()));
    _subscription = _matchLoaderBloc.OnStateChanges().Subscribe(
        [this](const MatchLoaderBloc::StatePtr& state) { OnLoaderState(state); });
}

void FrameRate::OnLoaderState(const MatchLoaderBloc::StatePtr& state)
{
    // Loading, switching, loaded and failed all show the table, which must answer every frame.
    if (state)
        SetSlowRendering(IsNotLoaded(state));
}

void FrameRate::SetSlowRendering(bool slow)
{
    // Loading and then Loaded both map to false, so the second stops here and leaves the stage
    // alone.
    if (slow == _isSlowRendering)
        return;
    _isSlowRendering = slow;
    _stage.SetTargetFrameRate(TargetFrameRate);
    _stage.SetRenderFrameInterval(slow ? SlowRenderFrameInterval : 1);
}

} // namespace Kavelo
