#pragma once

#include "Runtime/Subscription.h"
#include "UI/Views/DIComponent.h"

namespace Kavelo {

class MatchLoaderBloc;

/// The developer menus' root panel: shown while no match is loaded, hidden for as long as one loads
/// or is played, so that the menus never cover the table.
class PlatformClientProxy final : public DIComponent {
public:
    void SetDependencies(MatchLoaderBloc& matchLoaderBloc);

protected:
    void Init() override;
    void OnDestroy() override { _disposables.Dispose(); }

private:
    MatchLoaderBloc* _matchLoaderBloc = nullptr;
    Disposables _disposables;
};

} // namespace Kavelo
