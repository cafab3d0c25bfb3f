#pragma once

// Between the platform's own images and SDL surfaces; for the platform's sources only.

#include "Platform/Graphics/PixelImage.h"
#include "Platform/Sdl/SdlHandles.h"

namespace Kavelo::Sdl {

/// A copy of the surface's pixels, converted as needed.
PixelImage ToPixelImage(SDL_Surface& surface);

/// A new surface that shares nothing with the image.
SurfaceHandle ToSurface(const PixelImage& image);

/// A surface in the pixel format that ToPixelImage reads without converting.
SurfaceHandle ConvertToRgba(SDL_Surface& surface);

} // namespace Kavelo::Sdl
