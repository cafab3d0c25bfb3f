#pragma once

#include "Engine/Drawing/IImageSizes.h"
#include "Engine/Drawing/IRenderer.h"
#include "Engine/Drawing/ITextMeasurer.h"

#include <functional>

namespace Kavelo {

class SdlCanvas;

/// The engine's screen: paints each frame onto the canvas, then presents it.
class SdlRenderer final : public IRenderer {
public:
    /// Present shows the painted frame; a canvas in memory has nothing to present.
    explicit SdlRenderer(SdlCanvas& canvas, std::function<void()> present = {});
    void Render(const DrawList& frame) override;
    int FramesRendered() const { return _frames; }

private:
    SdlCanvas& _canvas;
    std::function<void()> _present;
    int _frames = 0;
};

/// Measures text with the same fonts that the canvas draws with.
class SdlTextMeasurer final : public ITextMeasurer {
public:
    explicit SdlTextMeasurer(SdlCanvas& canvas) : _canvas(canvas) { }
    float Width(std::string_view text, std::string_view font, float size) override;
    float LineHeight(std::string_view font, float size) override;

private:
    SdlCanvas& _canvas;
};

/// The natural sizes of the canvas's image assets.
class SdlImageSizes final : public IImageSizes {
public:
    explicit SdlImageSizes(SdlCanvas& canvas) : _canvas(canvas) { }
    std::optional<Vec2> Size(std::string_view asset) override;

private:
    SdlCanvas& _canvas;
};

} // namespace Kavelo
