#pragma once

#include "Engine/Drawing/IImageAssets.h"
#include "Engine/Drawing/IImageSizes.h"
#include "Engine/Drawing/IRenderer.h"
#include "Engine/Drawing/ITextMeasurer.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Kavelo::Driving {

class OffscreenTarget;

/// The driver's screen. A frame of the game is not drawn: the stage hands it over and the screen only
/// counts it. Text is measured and art sized with the real fonts and art of an offscreen canvas, and a
/// screenshot paints the frame there with the real renderer. Pictures made at run time (avatars) are
/// kept, so that a canvas made again at another size still has them.
class DriverScreen final : public IRenderer, public ITextMeasurer, public IImageSizes, public IImageAssets {
public:
    DriverScreen(int width, int height);
    ~DriverScreen() override;
    DriverScreen(const DriverScreen&) = delete;
    DriverScreen& operator=(const DriverScreen&) = delete;

    void Render(const DrawList& frame) override;
    float Width(std::string_view text, std::string_view font, float size) override;
    float LineHeight(std::string_view font, float size) override;
    std::optional<Vec2> Size(std::string_view asset) override;
    void Add(std::string name, DecodedImage image) override;
    void Remove(std::string_view name) override;

    /// The frame painted at the size with the real renderer, as a PNG file.
    std::vector<std::byte> Screenshot(const DrawList& frame, int width, int height);
    /// The frames that the stage handed over since the start.
    int FramesHandedOver() const { return _frames; }

private:
    void MakeCanvas(int width, int height);

    std::map<std::string, DecodedImage, std::less<>> _images;
    std::unique_ptr<OffscreenTarget> _target;
    int _frames = 0;
};

} // namespace Kavelo::Driving
