#pragma once

#include "Engine/Drawing/DrawCommand.h"
#include "Engine/Math/Affine.h"

#include <optional>
#include <vector>

namespace Kavelo {

class Graphic;
class Stage;

/// One graphic with everything that the tree above it decides about it.
struct PlacedGraphic {
    Graphic* Drawn = nullptr;
    Affine World;
    /// The rectangle of the graphic's node in its own space, as Node::LocalRect gives it.
    Rect Local;
    float Alpha = 1;
    /// The clip in screen pixels, if any mask is above it.
    std::optional<Rect> Clip;
    /// No canvas group above it lets the pointer through.
    bool BlocksRaycasts = true;
    bool Interactable = true;
    int Layer = 0;
    int Order = 0;
};

/// Every live graphic of the stage in drawing order: by sorting layer, then by order, then as the
/// tree lists them (a parent before its children, children in sibling order).
std::vector<PlacedGraphic> CollectGraphics(Stage& stage);

/// The draw list for graphics in drawing order, with clips begun and ended where they change.
DrawList BuildDrawList(Stage& stage, const std::vector<PlacedGraphic>& graphics);

} // namespace Kavelo
