#pragma once

#include "Engine/Drawing/DrawCommand.h"
#include "Engine/Math/Affine.h"

#include <vector>

namespace Kavelo {

class Stage;

/// What a graphic needs to turn its rectangle into screen commands.
struct DrawContext {
    Stage& Where;
    /// From the node's own space to canvas space.
    Affine World;
    /// The product of the alphas of every canvas group above the node.
    float Alpha = 1;
    std::vector<DrawCommand>& Out;
    /// The rectangle of the graphic's node in its own space.
    Rect Local {};

    /// A rectangle of the node's space on the screen: its bounds before rotation, and the rotation.
    struct Placement {
        Rect Bounds;
        float Rotation = 0;
        /// Screen pixels for one unit of the node's space.
        float PixelsPerUnit = 1;
    };
    Placement Place(const Rect& local) const;
};

} // namespace Kavelo
