#pragma once

#include "Engine/Drawing/DrawCommand.h"
#include "Engine/Drawing/IImageAssets.h"
#include "Platform/Graphics/FontLibrary.h"
#include "Platform/Graphics/PixelImage.h"
#include "Platform/Graphics/TextureCache.h"
#include "Platform/Sdl/SdlLibrary.h"

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Texture;

namespace Kavelo {

/// Draws onto one SDL renderer, in its output's pixels from the top left: fills with rounded corners
/// and gradients, SVG art and text rasterised at their size on screen and cached, decoded images,
/// rotation and clipping. Edges of rounded shapes are smooth because the shapes are rasterised art too.
///
/// An image asset is, in this order: an image added with AddImage, an SVG text added with AddSvg, an
/// embedded file of that name, or the embedded "Art/<asset>.svg".
class SdlCanvas final : public IImageAssets {
public:
    explicit SdlCanvas(SDL_Renderer& renderer, size_t textureBudgetBytes = 96u * 1024 * 1024);
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    Vec2 OutputSize() const;

    void Clear(Color color);
    void FillRect(const Rect& rect, Color color, float radius = 0, float rotation = 0);
    /// From at the top (or left) to To at the bottom (or right).
    void FillGradient(
        const Rect& rect, Color from, Color to, bool vertical, float radius = 0, float rotation = 0);
    /// Inner at the centre (a share of the rectangle's size) to outer at the radius in pixels, or at the
    /// farthest corner when the radius is 0.
    void FillRadialGradient(
        const Rect& rect, Color inner, Color outer, Vec2 centre = {0.5f, 0.5f}, float radius = 0);

    /// The asset over the rectangle. With a nine-slice, source is the border in the asset's own units
    /// and screen the same border in pixels: the corners keep that size and the middle stretches.
    void DrawImage(std::string_view asset, const Rect& rect, Color tint = Color::White(),
        const Insets& source = {}, const Insets& screen = {}, float rotation = 0);

    /// One line of text, aligned in the box and centred vertically. Size is the em height in pixels.
    void DrawText(std::string_view text, std::string_view font, float size, const Rect& box, TextAlign align,
        Color color, float rotation = 0);
    float TextWidth(std::string_view text, std::string_view font, float size);
    float LineHeight(std::string_view font, float size);

    /// Nothing is drawn outside the clip until it is cleared.
    void SetClip(std::optional<Rect> clip);

    /// Evicts what has not been drawn for a while beyond the texture budget.
    void EndFrame();
    /// What has been drawn, read back from the target.
    PixelImage ReadPixels();

    void AddSvg(std::string name, std::string svgText);
    /// A decoded image (an avatar, say) drawn wherever an image command names it.
    void AddImage(std::string name, PixelImage image);
    void RemoveImage(std::string_view name);
    void Add(std::string name, DecodedImage image) override { AddImage(std::move(name), std::move(image)); }
    void Remove(std::string_view name) override { RemoveImage(name); }

    /// The natural size of the asset in its own units; none for an asset that cannot be read.
    std::optional<Vec2> AssetSize(std::string_view asset);
    /// The asset rasterised at the size, from the cache; null when it cannot be read.
    SDL_Texture* AssetTexture(std::string_view asset, int width, int height);
    SDL_Texture* TextTexture(std::string_view text, std::string_view font, int pixelSize);
    size_t CachedTextures() const { return _textures.Count(); }

    SDL_Renderer& Renderer() { return _renderer; }

private:
    struct Svg {
        std::span<const std::byte> Bytes;
        std::string Key;
    };
    std::optional<Svg> FindSvg(std::string_view asset);
    SDL_Texture* RoundedRectTexture(int width, int height, float radius);
    void DrawTextured(SDL_Texture* texture, const Rect& rect, const Color (&corners)[4], float rotation);

    SdlLibrary _library; // the font and image readers, for as long as the canvas lives
    SDL_Renderer& _renderer;
    FontLibrary _fonts;
    std::map<std::string, std::string, std::less<>> _svgTexts;
    struct AddedImage {
        PixelImage Pixels;
        uint64_t Generation = 0;
    };
    std::map<std::string, AddedImage, std::less<>> _images;
    uint64_t _imageGeneration = 0;
    std::map<std::string, std::optional<Vec2>, std::less<>> _sizes;
    TextureCache _textures;
};

} // namespace Kavelo
