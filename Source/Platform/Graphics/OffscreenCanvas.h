#pragma once

#include "Platform/Graphics/SdlCanvas.h"

#include <memory>

namespace Kavelo {

/// A canvas that draws with SDL's software renderer into memory: no window and no display needed.
/// Screenshots and tests draw here what the window would show.
class OffscreenCanvas {
public:
    OffscreenCanvas(int width, int height, size_t textureBudgetBytes = 96u * 1024 * 1024);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    SdlCanvas& Canvas() { return *_canvas; }
    PixelImage Pixels() { return _canvas->ReadPixels(); }

private:
    struct Target;
    std::unique_ptr<Target> _target;
    std::unique_ptr<SdlCanvas> _canvas;
};

} // namespace Kavelo
