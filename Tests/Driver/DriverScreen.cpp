/*
 * Keeps one offscreen canvas that answers text and image measurements while the game runs. It is
 * painted only for a screenshot. Each added picture goes both to the canvas and to _images, from
 * which MakeCanvas fills a new canvas when a screenshot asks for another size.
 */
#include "Driver/DriverScreen.h"

#include "Platform/Graphics/ImageCodec.h"
#include "Platform/Graphics/OffscreenCanvas.h"
#include "Platform/Graphics/SdlRenderer.h"

namespace Kavelo::Driving {

/// An offscreen canvas of one size with the real renderer on it.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height) : Width(width), Height(height), Target(width, height) { }

    int Width;
    int Height;
    // Must stay above Renderer, which is built on this member's canvas.
    OffscreenCanvas Target;
    SdlRenderer Renderer {Target.Canvas()};
};

DriverScreen::DriverScreen(int width, int height)
{
    MakeCanvas(width, height);
}

DriverScreen::~DriverScreen() = default;

void DriverScreen::MakeCanvas(int width, int height)
{
    _target.reset();
    _target = std::make_unique<OffscreenTarget>(width, height);
    for (const auto& [name, image] : _images)
        _target->Target.Canvas().Add(name, image);
}

void DriverScreen::Render(const DrawList&)
{
    ++_frames;
}

float DriverScreen::Width(std::string_view text, std::string_view font, float size)
{
    return _target->Target.Canvas().TextWidth(text, font, size);
}

float DriverScreen::LineHeight(std::string_view font, float size)
{
    return _target->Target.Canvas().LineHeight(font, size);
}

std::optional<Vec2> DriverScreen::Size(std::string_view asset)
{
    return _target->Target.Canvas().AssetSize(asset);
}

void DriverScreen::Add(std::string name, DecodedImage image)
{
    // The canvas comes first, because the next line moves the name and the image away.
    _target->Target.Canvas().Add(name, image);
    _images.insert_or_assign(std::move(name), std::move(image));
}

void DriverScreen::Remove(std::string_view name)
{
    _target->Target.Canvas().Remove(name);
    if (auto found = _images.find(name); found != _images.end())
        _images.erase(found);
}

std::vector<std::byte> DriverScreen::Screenshot(const DrawList& frame, int width, int height)
{
    // A canvas of the right size is used again, so only the first screenshot after a resize makes
    // a new one.
    if (_target->Width != width || _target->Height != height)
        MakeCanvas(width, height);
    _target->Renderer.Render(frame);
    return EncodePng(_target->Target.Pixels());
}

} // namespace Kavelo::Driving
