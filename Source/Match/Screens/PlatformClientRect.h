#pragma once

#include "Runtime/Json.h"

namespace Kavelo {

/// A rectangle on the screen in pixels, with Top measured from the top of the screen, as the host
/// anchors its own sheets to it (the share sheet to the share button).
struct PlatformClientRect {
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;

    /// {"left", "top", "width", "height"}, each number as short as the float it is.
    Data ToData() const;

    bool operator==(const PlatformClientRect&) const = default;
};

/// A float written as its shortest decimal text ("0.1", not "0.10000000149011612"), as the host's
/// side reads and writes it.
Json FloatJson(float value);

} // namespace Kavelo
