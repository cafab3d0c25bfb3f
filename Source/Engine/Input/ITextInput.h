#pragma once

#include "Engine/Math/Rect.h"

namespace Kavelo {

/// The system's text input (the on-screen keyboard on a phone). A text field starts it while it has
/// the focus; typed text comes back as TextInputEvent through the input queue.
class ITextInput {
public:
    virtual ~ITextInput() = default;
    /// Area is the field on the screen in pixels, so that the keyboard does not cover it.
    virtual void Start(const Rect& area) = 0;
    virtual void Stop() = 0;
};

} // namespace Kavelo
