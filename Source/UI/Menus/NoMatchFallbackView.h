#pragma once

#include "Tools/Bloc/ICubit.h"
#include "UI/Views/DIComponent.h"

namespace Kavelo {

class IMatchActions;
struct MatchLoaderBlocState;

/// What the game scene shows when no match is loaded: a way out. Its exit is reported with the
/// loader's state and the time scale, so that a load that got stuck can be told apart.
class NoMatchFallbackView : public DIComponent {
public:
    /// What the view reads of the match loader: its state.
    using LoaderStates = ICubit<MatchLoaderBlocState>;

    void SetDependencies(IMatchActions& matchActions, LoaderStates& matchLoaderBloc);

    /// The exit button.
    void ExitGame();

private:
    IMatchActions* _matchActions = nullptr;
    LoaderStates* _matchLoaderBloc = nullptr;
};

} // namespace Kavelo
