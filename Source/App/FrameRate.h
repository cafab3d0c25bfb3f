#pragma once

#include "Match/Blocs/MatchLoaderBloc.h"
#include "Runtime/Subscription.h"
#include "Tools/Bloc/ICubit.h"

namespace Kavelo {

class Stage;

/// Slows the frames with nothing to draw while no match is loaded: the menus then wake once a second
/// instead of sixty times, for as long as nothing moves and no finger comes down. A frame in which
/// anything on screen changes is drawn at once whatever this says, and while a match is loading or
/// loaded every frame runs.
class FrameRate {
public:
    using LoaderState = ICubit<MatchLoaderBlocState>;

    static constexpr int TargetFrameRate = 60;
    /// One still frame in this many runs while no match is loaded.
    static constexpr int SlowRenderFrameInterval = 60;

    FrameRate(LoaderState& matchLoaderBloc, Stage& stage) : _matchLoaderBloc(matchLoaderBloc), _stage(stage)
    {
    }

    void Start();
    void Dispose() { _subscription.Dispose(); }

    bool IsSlowRendering() const { return _isSlowRendering; }

private:
    void OnLoaderState(const MatchLoaderBloc::StatePtr& state);
    void SetSlowRendering(bool slow);

    LoaderState& _matchLoaderBloc;
    Stage& _stage;
    bool _isSlowRendering = false;
    Subscription _subscription;
};

} // namespace Kavelo
