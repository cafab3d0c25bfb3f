#pragma once

#include "Engine/Drawing/DrawCommand.h"

namespace Kavelo {

/// The screen. The engine hands it a complete frame only when something on screen changed; the
/// renderer clears, draws the commands in order and presents. Between frames it may keep showing
/// the last one.
class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual void Render(const DrawList& frame) = 0;
};

} // namespace Kavelo
