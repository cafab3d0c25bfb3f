#pragma once

#include "Engine/Scene/WeakRef.h"
#include "Match/Blocs/MatchLoaderBloc.h"
#include "Runtime/Subscription.h"
#include "Tools/Bloc/ICubit.h"
#include "UI/Views/DIComponent.h"

#include <vector>

namespace Kavelo {

/// Switches the scene's objects for the time that a match is shown: the first list is active from the
/// start of a load until the match is unloaded, the second one the rest of the time. A failed load
/// changes nothing, so the table stays with its reload prompt.
class MatchSceneConfiguration : public DIComponent {
public:
    using LoaderState = ICubit<MatchLoaderBlocState>;

    MatchSceneConfiguration(std::vector<WeakRef<Node>> objectsToEnableDuringMatch,
        std::vector<WeakRef<Node>> objectsToDisableDuringMatch)
        : _objectsToEnableDuringMatch(std::move(objectsToEnableDuringMatch)),
          _objectsToDisableDuringMatch(std::move(objectsToDisableDuringMatch))
    {
    }

    void SetDependencies(LoaderState& matchLoaderBloc);

protected:
    void Init() override;
    void OnDestroy() override { _subscription.Dispose(); }

private:
    void OnLoaderState(const MatchLoaderBloc::StatePtr& state);
    void ShowMatch(bool duringMatch);

    std::vector<WeakRef<Node>> _objectsToEnableDuringMatch;
    std::vector<WeakRef<Node>> _objectsToDisableDuringMatch;
    LoaderState* _matchLoaderBloc = nullptr;
    Subscription _subscription;
};

} // namespace Kavelo
