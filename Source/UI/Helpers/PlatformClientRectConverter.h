#pragma once

#include "Match/Screens/PlatformClientRect.h"

namespace Kavelo {

class Node;

/// Measures a node's rectangle on the screen for the host, which anchors its sheets to it (the share
/// sheet to the game-over modal's share button).
class PlatformClientRectConverter {
public:
    /// The bounds of the rectangle's corners in screen pixels, the top measured from the screen's
    /// top; an empty rectangle for a node that is not on a stage.
    static PlatformClientRect Convert(const Node& rectangle);
};

} // namespace Kavelo
