#include "Messaging/Lifecycle/GameFocusListener.h"

#include "Tools/Time/GamePauser.h"

namespace Kavelo {

void GameFocusListener::OnGameFocused()
{
    GamePauser::Resume();
    _gameFocusSubject.OnNext(true);
}

void GameFocusListener::OnGameUnfocused()
{
    GamePauser::Pause();
    _gameFocusSubject.OnNext(false);
}

} // namespace Kavelo
