/*
 * Copies pixels between PixelImage and SDL surfaces, using RGBA32 in both directions so that plain
 * byte copies suffice. The results own their pixels, and a failed conversion or creation goes to
 * Sdl::Fail.
 */
#include "Platform/Graphics/SurfaceConversion.h"

#include <cstring>

namespace Kavelo::Sdl {

SurfaceHandle ConvertToRgba(SDL_Surface& surface)
{
    // ABGR8888 is, byte by byte on a little-endian machine, R G B A; RGBA32 names that on any machine.
    SurfaceHandle converted(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted)
        Fail("Converting an image");
    return converted;
}

PixelImage ToPixelImage(SDL_Surface& surface)
{
    SurfaceHandle converted = ConvertToRgba(surface);
    PixelImage image(converted->w, converted->h);
    SDL_LockSurface(converted.get());
    const auto* source = static_cast<const uint8_t*>(converted->pixels);
    const size_t rowBytes = size_t(converted->w) * 4;
    // Row by row, because SDL may pad its rows and the image does not: at a width of 3, row 2
    // starts at byte 24 in the image but at 2 * pitch in the surface.
    for (int y = 0; y < converted->h; ++y)
        std::memcpy(&image.Rgba[y * rowBytes], source + size_t(y) * converted->pitch, rowBytes);
    SDL_UnlockSurface(converted.get());
    return image;
}

SurfaceHandle ToSurface(const PixelImage& image)
{
    SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, image.Width, image.Height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface)
        Fail("Creating an image surface");
    const size_t rowBytes = size_t(image.Width) * 4;
    auto* target = static_cast<uint8_t*>(surface->pixels);
    for (int y = 0; y < image.Height; ++y)
        std::memcpy(target + size_t(y) * surface->pitch, &image.Rgba[y * rowBytes], rowBytes);
    return surface;
}

} // namespace Kavelo::Sdl
