#pragma once

#include "Engine/Scene/Component.h"

namespace Kavelo {

/// Tunes the canvas scaling to the screen's shape once it starts: a narrow phone matches halfway
/// between the reference width and height, a wide screen matches the height, so the table never
/// grows wider than the screen.
class AspectRatioLayout : public Component {
public:
    /// The scaler's match for a screen of this width and height in pixels.
    static float MatchForScreen(float width, float height);

protected:
    void Start() override;
};

} // namespace Kavelo
