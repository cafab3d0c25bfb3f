/*
 * Copies the canvas size and the board's area into the static GameLayout, has it recompute, then
 * places the default bone parent. Enabling does this at once and starts a polling task; a changed
 * canvas size repeats it. The layout runs before the notification, so listeners read the new
 * metrics.
 */
#include "UI/Views/GameViewSetup.h"

#include "Tools/Diagnostics/Remote.h"
#include "Tools/NotificationCenter/NotificationCenter.h"
#include "UI/Game/BoardView.h"
#include "UI/Game/BoneViews.h"
#include "UI/Game/BoneyardView.h"
#include "UI/Game/GameLayout.h"
#include "UI/Game/PlayIndicator.h"
#include "UI/Views/GameViewRefs.h"

#include <exception>

namespace Kavelo {

void GameViewSetup::SetDependencies(GameTurnBloc& gameTurnBloc)
{
    _gameTurnBloc = &gameTurnBloc;
    OnDependenciesSet();
}

void GameViewSetup::OnEnable()
{
    // A second enable without a disable between must not start a second watch.
    if (_tasks.Count() == 0)
        _tasks.Start(WatchScreenSize(this));
    if (auto boneyard = _gameViewRefs.BoneyardView())
        boneyard->Hide();
    if (auto indicator = _gameViewRefs.PlayIndicator())
        indicator->Hide();
    // A pip theme changed while the table was away shows now.
    if (auto bones = _gameViewRefs.BoneViews())
        bones->UpdateAllPips();
    CalculateLayout();
}

Task<> GameViewSetup::WatchScreenSize(GameViewSetup* setup)
{
    while (true) {
        co_await Delay(CheckInterval);
        // A listener's failure must not end the watch: the next change of size would go unseen.
        try {
            setup->CheckScreenSize();
        } catch (const std::exception& error) {
            Remote::Log(*setup, "ScreenSizeChanged", error.what());
        }
    }
}

void GameViewSetup::CheckScreenSize()
{
    auto canvas = _canvas.Get();
    if (!canvas)
        return;
    const Vec2 size = canvas->Size();
    const Vec2 change = size - _prevScreenSize;
    // The squared length is compared, so the limit of 1e-10 stands for a move of 0.00001 units.
    if (change.x * change.x + change.y * change.y < 1e-10f)
        return;
    // Stored before the post: if a listener throws, the same change is not posted again at the
    // next check.
    _prevScreenSize = size;
    CalculateLayout();
    NotificationCenter::Instance().PostNotification(NotificationType::ScreenSizeChanged);
}

void GameViewSetup::CalculateLayout()
{
    if (auto canvas = _canvas.Get())
        GameLayout::ScreenSize = canvas->Size();
    if (auto board = _gameViewRefs.BoardView()) {
        GameLayout::BoardCenter = board->Owner().WorldPosition();
        GameLayout::BoardSize = board->ConstraintSize();
    }
    GameLayout::Setup();
    // Shifts the anchored position by what the local one lacks: anchored 10, local 4 and target 6
    // give 12.
    if (auto dealer = _gameViewRefs.DefaultBoneParent())
        dealer->SetAnchoredPosition(
            dealer->AnchoredPosition() + GameLayout::DefaultBonePos - dealer->LocalPosition());
}

} // namespace Kavelo
