/*
 * Turns the top edges of two nodes into shares of the screen's height. Each corner goes from local
 * space through the canvas to screen pixels, is flipped to count from the bottom, and is then
 * divided by the height.
 */
#include "UI/Helpers/NextGameCellPositioner.h"

#include "Engine/Scene/Stage.h"

namespace Kavelo {

float NextGameCellPositioner::GetGameFooterHeightRatio() const
{
    return GetScreenYRatio(TopLeftScreenY(_chatBadge));
}

float NextGameCellPositioner::GetMessagingButtonsHeightRatio() const
{
    if (ScreenHeight() <= 0)
        return 0;
    return GetGameFooterHeightRatio() - GetScreenYRatio(TopLeftScreenY(_handLip));
}

float NextGameCellPositioner::GetScreenYRatio(float y) const
{
    const float height = ScreenHeight();
    return height > 0 ? y / height : 0;
}

float NextGameCellPositioner::TopLeftScreenY(const WeakRef<Node>& rectangle) const
{
    auto node = rectangle.Get();
    auto stage = GetStage();
    if (!node || !stage)
        return 0;
    const Rect local = node->LocalRect();
    const Vec2 pixel = stage->CanvasToScreen(node->LocalToWorld({local.X, local.Y + local.Height}));
    // Screen pixels count downwards: on a screen 1000 high, a corner at 900 is 100 above the
    // bottom.
    return stage->Screen().Size.y - pixel.y;
}

float NextGameCellPositioner::ScreenHeight() const
{
    auto stage = GetStage();
    return stage ? stage->Screen().Size.y : 0;
}

} // namespace Kavelo
