/*
 * Builds a memory surface, a software renderer that draws into it and an SdlCanvas on that
 * renderer, in that order because each needs the one before, and takes them down in reverse.
 */
#include "Platform/Graphics/OffscreenCanvas.h"

#include "Platform/Sdl/SdlHandles.h"

namespace Kavelo {

// Members are destroyed in reverse order, so the renderer goes before the surface it draws into.
struct OffscreenCanvas::Target {
    Sdl::SurfaceHandle Surface;
    Sdl::RendererHandle Renderer;
};

OffscreenCanvas::OffscreenCanvas(int width, int height, size_t textureBudgetBytes)
    : _target(std::make_unique<Target>())
{
    if (width <= 0 || height <= 0)
        throw ArgumentException("An offscreen canvas needs a size", "width");
    _target->Surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!_target->Surface)
        Sdl::Fail("Creating an offscreen canvas");
    _target->Renderer.reset(SDL_CreateSoftwareRenderer(_target->Surface.get()));
    if (!_target->Renderer)
        Sdl::Fail("Creating an offscreen renderer");
    _canvas = std::make_unique<SdlCanvas>(*_target->Renderer, textureBudgetBytes);
}

OffscreenCanvas::~OffscreenCanvas()
{
    _canvas.reset(); // textures before their renderer
}

} // namespace Kavelo
