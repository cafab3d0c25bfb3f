/*
 * Leaves the match screen on request, after logging the loader's state and the time scale.
 */
#include "UI/Menus/NoMatchFallbackView.h"

#include "Match/Actions/IMatchActions.h"
#include "Match/Blocs/MatchLoaderBloc.h"
#include "Runtime/MainLoop.h"
#include "Runtime/TypeName.h"
#include "Tools/Diagnostics/Remote.h"

#include <fmt/format.h>

namespace Kavelo {

void NoMatchFallbackView::SetDependencies(IMatchActions& matchActions, LoaderStates& matchLoaderBloc)
{
    _matchActions = &matchActions;
    _matchLoaderBloc = &matchLoaderBloc;
    OnDependenciesSet();
}

void NoMatchFallbackView::ExitGame()
{
    // Before SetDependencies has run, a press does nothing.
    if (!_matchActions || !_matchLoaderBloc)
        return;
    // Logged before the action, so the report holds the state the player was stuck in.
    Remote::Log(*this, "Exit from fallback",
        fmt::format(
            "{0} {1}", TypeNameOfObject(*_matchLoaderBloc->CurrentState()), MainLoop::Current().TimeScale()));
    _matchActions->DoAction(MatchAction::ExitGame);
}

} // namespace Kavelo
