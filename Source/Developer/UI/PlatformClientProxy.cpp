/*
 * Keeps its own node active only while the match loader's state is NotLoaded.
 */
#include "Developer/UI/PlatformClientProxy.h"

#include "Engine/Scene/Node.h"
#include "Match/Blocs/MatchLoaderBloc.h"

namespace Kavelo {

void PlatformClientProxy::SetDependencies(MatchLoaderBloc& matchLoaderBloc)
{
    _matchLoaderBloc = &matchLoaderBloc;
    OnDependenciesSet();
}

void PlatformClientProxy::Init()
{
    _disposables += _matchLoaderBloc->OnStateChanges().Subscribe(
        [this](const std::shared_ptr<const MatchLoaderBlocState>& state) {
            // The subscription must keep running while the node is inactive, since this same line
            // brings it back.
            Owner().SetActive(dynamic_cast<const MatchLoaderBloc::NotLoaded*>(state.get()) != nullptr);
        });
}

} // namespace Kavelo
