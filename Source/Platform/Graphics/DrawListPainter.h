#pragma once

#include "Engine/Drawing/DrawCommand.h"

namespace Kavelo {

class SdlCanvas;

/// Draws one frame of the engine onto the canvas: clears it to the background and draws every command
/// in order. Does not present.
void PaintDrawList(SdlCanvas& canvas, const DrawList& frame);

} // namespace Kavelo
