#pragma once

#include "Runtime/Observable.h"
#include "Runtime/Subject.h"

namespace Kavelo {

/// Turns the host's focus commands into pausing and resuming the game. The game is paused or resumed
/// before anyone hears of the change, so listeners already see the game time stand still or run.
class GameFocusListener {
public:
    /// True on focus, false on unfocus; no replay.
    Observable<bool> OnGameFocus() const { return _gameFocusSubject.AsObservable(); }

    void OnGameFocused();
    void OnGameUnfocused();

private:
    Subject<bool> _gameFocusSubject;
};

} // namespace Kavelo
