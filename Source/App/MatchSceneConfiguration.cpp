/*
 * Switches two lists of nodes as the match loader changes state: SetDependencies supplies the
 * loader, Init subscribes to it, and ShowMatch applies the result.
 */
#include "App/MatchSceneConfiguration.h"

#include "Engine/Scene/Node.h"

namespace Kavelo {

void MatchSceneConfiguration::SetDependencies(LoaderState& matchLoaderBloc)
{
    // Init dereferences this pointer unchecked, so it is stored before the base class is notified.
    _matchLoaderBloc = &matchLoaderBloc;
    OnDependenciesSet();
}

void MatchSceneConfiguration::Init()
{
    _subscription = _matchLoaderBloc->OnStateChanges().Subscribe(
        [this](const MatchLoaderBloc::StatePtr& state) { OnLoaderState(state); });
}

void MatchSceneConfiguration::OnLoaderState(const MatchLoaderBloc::StatePtr& state)
{
    // A null state, like a failed one, passes none of the casts, and both lists stay as they are.
    const auto* raw = state.get();
    if (dynamic_cast<const MatchLoaderBloc::NotLoaded*>(raw))
        ShowMatch(false);
    else if (dynamic_cast<const MatchLoaderBloc::Loading*>(raw) ||
        dynamic_cast<const MatchLoaderBloc::Switching*>(raw) ||
        dynamic_cast<const MatchLoaderBloc::Loaded*>(raw))
        ShowMatch(true);
}

void MatchSceneConfiguration::ShowMatch(bool duringMatch)
{
    // A node destroyed in the meantime reads as null and is skipped.
    for (const auto& object : _objectsToEnableDuringMatch)
        if (auto* node = object.Get())
            node->SetActive(duringMatch);
    for (const auto& object : _objectsToDisableDuringMatch)
        if (auto* node = object.Get())
            node->SetActive(!duringMatch);
}

} // namespace Kavelo
