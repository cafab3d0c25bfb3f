#include "UI/Helpers/PlatformClientRectConverter.h"

#include "Engine/Scene/Node.h"
#include "Engine/Scene/Stage.h"

namespace Kavelo {

PlatformClientRect PlatformClientRectConverter::Convert(const Node& rectangle)
{
    auto stage = rectangle.GetStage();
    if (!stage)
        return {};
    const Rect local = rectangle.LocalRect();
    // Screen pixels come from the top; the host's rectangle is measured from the top as well.
    const Vec2 bottomLeft = stage->CanvasToScreen(rectangle.LocalToWorld({local.X, local.Y}));
    const Vec2 topLeft = stage->CanvasToScreen(rectangle.LocalToWorld({local.X, local.Y + local.Height}));
    const Vec2 bottomRight = stage->CanvasToScreen(rectangle.LocalToWorld({local.X + local.Width, local.Y}));
    return {.Left = bottomLeft.x,
        .Top = topLeft.y,
        .Width = bottomRight.x - bottomLeft.x,
        .Height = bottomLeft.y - topLeft.y};
}

} // namespace Kavelo
