/*
 * Passes the engine's drawing and measuring calls on to the SdlCanvas that each object was given
 * and that must outlive it.
 */
#include "Platform/Graphics/SdlRenderer.h"

#include "Platform/Graphics/DrawListPainter.h"
#include "Platform/Graphics/SdlCanvas.h"

namespace Kavelo {

SdlRenderer::SdlRenderer(SdlCanvas& canvas, std::function<void()> present)
    : _canvas(canvas), _present(std::move(present))
{
}

void SdlRenderer::Render(const DrawList& frame)
{
    PaintDrawList(_canvas, frame);
    // EndFrame is called here only without a callback; with one, ending the canvas's frame is left
    // to it.
    if (_present)
        _present();
    else
        _canvas.EndFrame();
    ++_frames;
}

float SdlTextMeasurer::Width(std::string_view text, std::string_view font, float size)
{
    return _canvas.TextWidth(text, font, size);
}

float SdlTextMeasurer::LineHeight(std::string_view font, float size)
{
    return _canvas.LineHeight(font, size);
}

std::optional<Vec2> SdlImageSizes::Size(std::string_view asset)
{
    return _canvas.AssetSize(asset);
}

} // namespace Kavelo
