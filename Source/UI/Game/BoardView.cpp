#include "UI/Game/BoardView.h"

#include "Engine/Scene/Node.h"
#include "Engine/Tweens/PropertyTweens.h"
#include "Engine/Widgets/ScrollView.h"
#include "Game/GameData.h"
#include "UI/Game/BoardLayout.h"
#include "UI/Game/GameLayout.h"
#include "UI/Game/Zoomable.h"

#include <algorithm>

namespace Kavelo {

Vec2 BoardView::ConstraintSize() const
{
    return _parts.ConstraintTransform.Size();
}

Rect BoardView::ConstraintRect() const
{
    return _parts.ConstraintTransform.LocalRect();
}

void BoardView::ZoomBoardForGameData(const GameData& gameData, bool animate)
{
    constexpr float w = GameLayout::BoneViewWidth;
    Rect bounds = BoardLayout::GetBoundsOfBoardBones(gameData, _parts.BoneViews);
    float fit = std::min(GameLayout::BoardSize.x / std::max(bounds.Width, w),
                    GameLayout::BoardSize.y / std::max(bounds.Height, w)) *
        FitMargin;
    // Always zoomed out to the whole board after a layout; a double tap zooms in from there.
    _parts.Zoomable.SetMinScale(fit);
    _parts.Zoomable.ZoomTo(fit, animate);

    Vec2 target = -bounds.Center();
    if (_panTween)
        _panTween->Kill();
    if (!animate) {
        _parts.BonesParent.SetAnchoredPosition(target);
        SetContentSize(bounds);
        return;
    }
    // The player's panning would fight the move, so it waits until the board has settled.
    _panTween = TweenPosition(_parts.BonesParent, target, PanTime);
    _panTween->SetEase(Ease::InOutSine).OnStart([this] { SetConstrain(false); }).OnComplete([this, bounds] {
        SetConstrain(true);
        SetContentSize(bounds);
    });
}

void BoardView::SetContentSize(const Rect& contentRect)
{
    _parts.ContentTransform.SetSize(contentRect.Size());
    _parts.BonesParent.SetAnchoredPosition(-contentRect.Center());
    // A board that the player had panned while zoomed in comes back into view.
    _parts.ScrollRect.Clamp();
}

void BoardView::SetConstrain(bool active)
{
    _parts.ScrollRect.SetHorizontal(active);
    _parts.ScrollRect.SetVertical(active);
}

} // namespace Kavelo
