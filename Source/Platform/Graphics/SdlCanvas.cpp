/*
 * Turns fills, pictures and text into rectangles or coloured triangles on one SDL renderer. A
 * textured draw first resolves its texture: rounded shapes, SVG art and glyphs are rasterised at a
 * whole-pixel size under a cache key, while added images are uploaded at their own size. It then
 * builds a Mesh, turns it about the centre of the rectangle or text box, and submits it with
 * vertex colours that tint the texture. AssetSize and AssetTexture both look among the added
 * images before the SVGs, so measuring and drawing agree on what a name means. EndFrame belongs
 * after a frame's drawing.
 */
#include "Platform/Graphics/SdlCanvas.h"

#include "Platform/Assets/EmbeddedFiles.h"
#include "Platform/Graphics/SurfaceConversion.h"
#include "Platform/Sdl/SdlHandles.h"

#include <SDL_image.h>
#include <cmath>
#include <fmt/format.h>
#include <vector>

namespace Kavelo {

namespace {

// A radial fill is a grid whose vertex colours SDL blends linearly; this many cells a side keep
// the rings round and the steps invisible on a phone's felt.
constexpr int RadialGridCells = 40;

uint8_t Channel(float value)
{
    return uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

SDL_Color ToSdl(const Color& color)
{
    return {Channel(color.R), Channel(color.G), Channel(color.B), Channel(color.A)};
}

/// Triangles in pixels, turned about a pivot and drawn in one call.
struct Mesh {
    std::vector<SDL_Vertex> Vertices;
    std::vector<int> Indices;

    // Returns the new vertex's index, which Quad takes. Since each corner carries its own index,
    // nested Add calls may run in any order without twisting the quad.
    int Add(float x, float y, const Color& color, float u = 0, float v = 0)
    {
        Vertices.push_back({{x, y}, ToSdl(color), {u, v}});
        return int(Vertices.size()) - 1;
    }
    // Two triangles that share the diagonal from top left to bottom right. The corners must come
    // in this order round the quad, or the triangles overlap and leave a gap.
    void Quad(int topLeft, int topRight, int bottomRight, int bottomLeft)
    {
        Indices.insert(Indices.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
    }
    // Clockwise on the screen, whose y runs downwards.
    void Rotate(Vec2 pivot, float degrees)
    {
        if (degrees == 0)
            return;
        const float radians = degrees * float(M_PI) / 180.0f;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        // Moves only the vertices added so far, so it has to run after the last Add and before
        // Draw. At 90 degrees a point one pixel right of the pivot (dx 1, dy 0) lands one pixel
        // below it.
        for (SDL_Vertex& vertex : Vertices) {
            const float dx = vertex.position.x - pivot.x;
            const float dy = vertex.position.y - pivot.y;
            vertex.position = {pivot.x + dx * cosine - dy * sine, pivot.y + dx * sine + dy * cosine};
        }
    }
    void Draw(SDL_Renderer& renderer, SDL_Texture* texture) const
    {
        if (!Indices.empty())
            SDL_RenderGeometry(&renderer, texture, Vertices.data(), int(Vertices.size()), Indices.data(),
                int(Indices.size()));
    }
};

int WholePixels(float size)
{
    return std::max(1, int(std::ceil(size - 0.01f)));
}

// Passes a null surface on as a null texture, so callers can hand over a failed load unchecked.
// The surface stays the caller's; the pixels are copied into the texture.
SDL_Texture* Upload(SDL_Renderer& renderer, SDL_Surface* surface)
{
    if (!surface)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(&renderer, surface);
    if (texture) {
        // Blending keeps the smoothed, half-transparent edges of the art. Linear scaling matters
        // where a texture is drawn at another size than its own, as added images are.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

// Screen pixels per asset unit, from the first side whose border is positive in both insets: a
// source border of 20 shown as 10 gives 0.5. A result of 0 tells DrawImage that there is no
// nine-slice.
float ScaleOf(const Insets& source, const Insets& screen)
{
    const std::pair<float, float> sides[] = {{source.Left, screen.Left}, {source.Top, screen.Top},
        {source.Right, screen.Right}, {source.Bottom, screen.Bottom}};
    for (const auto& [from, to] : sides)
        if (from > 0 && to > 0)
            return to / from;
    return 0;
}

} // namespace

SdlCanvas::SdlCanvas(SDL_Renderer& renderer, size_t textureBudgetBytes)
    : _renderer(renderer), _textures(textureBudgetBytes)
{
    // Applies to fills without a texture, both rectangles and triangles; textures get their own
    // blend mode in Upload.
    SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_BLEND);
}

SdlCanvas::~SdlCanvas() = default;

Vec2 SdlCanvas::OutputSize() const
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&_renderer, &width, &height);
    return {float(width), float(height)};
}

void SdlCanvas::Clear(Color color)
{
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(&_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(&_renderer);
}

void SdlCanvas::DrawTextured(
    SDL_Texture* texture, const Rect& rect, const Color (&corners)[4], float rotation)
{
    Mesh mesh;
    mesh.Quad(mesh.Add(rect.X, rect.Y, corners[0], 0, 0),
        mesh.Add(rect.X + rect.Width, rect.Y, corners[1], 1, 0),
        mesh.Add(rect.X + rect.Width, rect.Y + rect.Height, corners[2], 1, 1),
        mesh.Add(rect.X, rect.Y + rect.Height, corners[3], 0, 1));
    mesh.Rotate(rect.Center(), rotation);
    mesh.Draw(_renderer, texture);
}

void SdlCanvas::FillRect(const Rect& rect, Color color, float radius, float rotation)
{
    if (rect.Empty() || color.A <= 0)
        return;
    // A square, unturned fill needs no mesh. Everything else goes through FillGradient with the
    // same colour at both ends.
    if (radius <= 0 && rotation == 0) {
        const SDL_Color c = ToSdl(color);
        const SDL_FRect area {rect.X, rect.Y, rect.Width, rect.Height};
        SDL_SetRenderDrawColor(&_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(&_renderer, &area);
        return;
    }
    FillGradient(rect, color, color, true, radius, rotation);
}

void SdlCanvas::FillGradient(
    const Rect& rect, Color from, Color to, bool vertical, float radius, float rotation)
{
    if (rect.Empty())
        return;
    // Stays null for square corners, which draws the triangles in their vertex colours alone. With
    // a radius, the white shape supplies the outline and the vertex colours the gradient.
    SDL_Texture* shape = nullptr;
    if (radius > 0) {
        shape = RoundedRectTexture(WholePixels(rect.Width), WholePixels(rect.Height), radius);
        if (!shape)
            return;
    }
    // Corners clockwise from the top left.
    const Color corners[4] = {from, vertical ? from : to, to, vertical ? to : from};
    DrawTextured(shape, rect, corners, rotation);
}

void SdlCanvas::FillRadialGradient(const Rect& rect, Color inner, Color outer, Vec2 centre, float radius)
{
    if (rect.Empty())
        return;
    const float cx = rect.X + rect.Width * centre.x;
    const float cy = rect.Y + rect.Height * centre.y;
    // The farthest corner is found per axis. For an 80 by 60 rectangle with its centre at the
    // middle the distances are 40 and 30, so the radius becomes 50. This also keeps the division
    // by the radius below off zero.
    if (radius <= 0)
        radius = std::hypot(std::max(cx - rect.X, rect.X + rect.Width - cx),
            std::max(cy - rect.Y, rect.Y + rect.Height - cy));

    // 40 cells need 41 vertices a side, as neighbouring cells share their edges.
    constexpr int side = RadialGridCells + 1;
    Mesh mesh;
    mesh.Vertices.reserve(side * side);
    for (int row = 0; row < side; ++row) {
        const float y = rect.Y + rect.Height * float(row) / RadialGridCells;
        for (int column = 0; column < side; ++column) {
            const float x = rect.X + rect.Width * float(column) / RadialGridCells;
            // Capped at 1, so everything beyond the radius keeps the outer colour. With a radius
            // of 50, a vertex 25 pixels from the centre gets an even mix.
            const float t = std::min(1.0f, std::hypot(x - cx, y - cy) / radius);
            mesh.Add(x, y, Color::Lerp(inner, outer, t));
        }
    }
    for (int row = 0; row < RadialGridCells; ++row)
        for (int column = 0; column < RadialGridCells; ++column) {
            // Vertices were added row by row, so the one below lies 41 further on: row 1, column 2
            // starts at 43 and uses 43, 44, 85 and 84.
            const int topLeft = row * side + column;
            mesh.Quad(topLeft, topLeft + 1, topLeft + side + 1, topLeft + side);
        }
    mesh.Draw(_renderer, nullptr);
}

SDL_Texture* SdlCanvas::RoundedRectTexture(int width, int height, float radius)
{
    // At most half the shorter side: a radius of 30 on a 100 by 20 shape becomes 10, giving round
    // ends. The key and the SVG both use this capped value to one decimal, so radii that look
    // alike share a texture.
    const float r = std::min({radius, width / 2.0f, height / 2.0f});
    return _textures.GetOrCreate(
        {fmt::format("shape:rounded:{:.1f}", r), width, height}, [&]() -> SDL_Texture* {
            // The SVG reader smooths the edges that triangles would leave jagged.
            const std::string svg =
                fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" "
                            "viewBox=\"0 0 {0} {1}\"><rect width=\"{0}\" height=\"{1}\" rx=\"{2:.1f}\" "
                            "ry=\"{2:.1f}\" fill=\"#ffffff\"/></svg>",
                    width, height, r);
            // The stream reads straight from the string's memory, and the loader does not close
            // it, so it is closed here whether or not loading succeeded.
            SDL_RWops* stream = Sdl::ReadFrom(svg.data(), svg.size());
            Sdl::SurfaceHandle surface(IMG_LoadSizedSVG_RW(stream, width, height));
            SDL_RWclose(stream);
            return Upload(_renderer, surface.get());
        });
}

void SdlCanvas::AddSvg(std::string name, std::string svgText)
{
    // Forgets the size measured for the old text, or for a name that was missing until now. It
    // comes first because the name is moved away in the next statement.
    _sizes.erase(name);
    _svgTexts.insert_or_assign(std::move(name), std::move(svgText));
}

void SdlCanvas::AddImage(std::string name, PixelImage image)
{
    _sizes.erase(name);
    // A new generation is a new cache key, so that the old picture is never shown under the name.
    _images.insert_or_assign(std::move(name), AddedImage {std::move(image), ++_imageGeneration});
}

void SdlCanvas::RemoveImage(std::string_view name)
{
    // After this the name falls through to an SVG or embedded file, if there is one. Looking up by
    // view avoids building a string for the key.
    if (auto found = _images.find(name); found != _images.end())
        _images.erase(found);
    if (auto found = _sizes.find(name); found != _sizes.end())
        _sizes.erase(found);
}

// For an added SVG the bytes are a view into the stored text, valid only until AddSvg replaces it,
// so callers use the result at once. The key's prefix keeps an added SVG and an embedded file of
// the same name apart in the texture cache.
std::optional<SdlCanvas::Svg> SdlCanvas::FindSvg(std::string_view asset)
{
    if (auto found = _svgTexts.find(asset); found != _svgTexts.end())
        return Svg {
            std::as_bytes(std::span(found->second.data(), found->second.size())), "svg:" + found->first};
    if (auto file = FindEmbeddedFile(asset))
        return Svg {*file, "file:" + std::string(asset)};
    const std::string art = "Art/" + std::string(asset) + ".svg";
    if (auto file = FindEmbeddedFile(art))
        return Svg {*file, "file:" + art};
    return std::nullopt;
}

std::optional<Vec2> SdlCanvas::AssetSize(std::string_view asset)
{
    // Added images carry their size and bypass the remembered sizes.
    if (auto found = _images.find(asset); found != _images.end())
        return Vec2(found->second.Pixels.Width, found->second.Pixels.Height);
    if (auto found = _sizes.find(asset); found != _sizes.end())
        return found->second;
    std::optional<Vec2> size;
    if (const auto svg = FindSvg(asset)) {
        SDL_RWops* stream = Sdl::ReadFrom(svg->Bytes.data(), svg->Bytes.size());
        Sdl::SurfaceHandle surface(IMG_LoadSVG_RW(stream));
        SDL_RWclose(stream);
        if (surface)
            size = Vec2(surface->w, surface->h);
    }
    // Failures are remembered too, as an empty size, so an unreadable asset is not parsed again on
    // each layout. Adding or removing something under the name clears the entry.
    _sizes.emplace(std::string(asset), size);
    return size;
}

SDL_Texture* SdlCanvas::AssetTexture(std::string_view asset, int width, int height)
{
    if (auto found = _images.find(asset); found != _images.end()) {
        // A decoded image is uploaded once, at its own size, and scaled when drawn.
        const AddedImage& image = found->second;
        // The requested width and height play no part for an added image; only its own size and
        // generation go into the key.
        if (image.Pixels.Empty())
            return nullptr;
        return _textures.GetOrCreate(
            {fmt::format("image:{}#{}", asset, image.Generation), image.Pixels.Width, image.Pixels.Height},
            [&] {
                Sdl::SurfaceHandle surface = Sdl::ToSurface(image.Pixels);
                return Upload(_renderer, surface.get());
            });
    }
    if (width <= 0 || height <= 0)
        return nullptr;
    const auto svg = FindSvg(asset);
    if (!svg)
        return nullptr;
    // The size is part of the key, so the same art drawn at 24 and at 48 pixels is rasterised
    // twice, each time sharp.
    return _textures.GetOrCreate({svg->Key, width, height}, [&] {
        SDL_RWops* stream = Sdl::ReadFrom(svg->Bytes.data(), svg->Bytes.size());
        Sdl::SurfaceHandle surface(IMG_LoadSizedSVG_RW(stream, width, height));
        SDL_RWclose(stream);
        return Upload(_renderer, surface.get());
    });
}

void SdlCanvas::DrawImage(std::string_view asset, const Rect& rect, Color tint, const Insets& source,
    const Insets& screen, float rotation)
{
    if (rect.Empty() || tint.A <= 0)
        return;
    const float scale = ScaleOf(source, screen);
    const bool sliced = scale > 0;
    SDL_Texture* texture = nullptr;
    Vec2 natural {1, 1};
    // The whole asset is rasterised at the border's scale, so that its corners are drawn about one
    // to one. An asset 60 units wide with a 20-unit border shown as 10 pixels gets a texture 30
    // pixels wide.
    if (sliced) {
        const auto size = AssetSize(asset);
        if (!size || size->x <= 0 || size->y <= 0)
            return;
        natural = *size;
        texture = AssetTexture(asset, WholePixels(natural.x * scale), WholePixels(natural.y * scale));
    } else {
        texture = AssetTexture(asset, WholePixels(rect.Width), WholePixels(rect.Height));
    }
    if (!texture)
        return;

    // Borders that do not fit the rectangle shrink together, so that opposite corners never overlap.
    float left = sliced ? screen.Left : 0, right = sliced ? screen.Right : 0;
    float top = sliced ? screen.Top : 0, bottom = sliced ? screen.Bottom : 0;
    // Borders of 30 and 30 on a width of 40 shrink by 2/3 to 20 each, which leaves no middle
    // column. The texture coordinates stay as they are, so the corners are squeezed, not cropped.
    if (left + right > rect.Width) {
        const float shrink = rect.Width / (left + right);
        left *= shrink;
        right *= shrink;
    }
    if (top + bottom > rect.Height) {
        const float shrink = rect.Height / (top + bottom);
        top *= shrink;
        bottom *= shrink;
    }
    // Four grid lines a side bound nine cells. Without a nine-slice the inner lines fall on the
    // outer ones, and only the middle cell, with the whole texture, has any area.
    const float xs[] = {rect.X, rect.X + left, rect.X + rect.Width - right, rect.X + rect.Width};
    const float ys[] = {rect.Y, rect.Y + top, rect.Y + rect.Height - bottom, rect.Y + rect.Height};
    // Borders as shares of the natural size, independent of the raster size: 20 of 60 units puts
    // the first inner line at 1/3.
    const float us[] = {
        0, sliced ? source.Left / natural.x : 0, sliced ? 1 - source.Right / natural.x : 1, 1};
    const float vs[] = {
        0, sliced ? source.Top / natural.y : 0, sliced ? 1 - source.Bottom / natural.y : 1, 1};

    Mesh mesh;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            mesh.Add(xs[column], ys[row], tint, us[column], vs[row]);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Cells without area, from missing borders or a middle squeezed away, add no
            // triangles.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row])
                continue;
            const int topLeft = row * 4 + column;
            mesh.Quad(topLeft, topLeft + 1, topLeft + 5, topLeft + 4);
        }
    mesh.Rotate(rect.Center(), rotation);
    mesh.Draw(_renderer, texture);
}

SDL_Texture* SdlCanvas::TextTexture(std::string_view text, std::string_view font, int pixelSize)
{
    if (text.empty())
        return nullptr;
    const std::string file(FontLibrary::FileOf(font));
    // The texture's size is known only after rendering, so the key carries 0 by 0 and tells sizes
    // apart by the pixel size in its name.
    return _textures.GetOrCreate({fmt::format("text:{}:{}:{}", file, pixelSize, text), 0, 0}, [&] {
        // Drawn white and tinted when drawn, so that one texture serves every colour.
        const std::string copy(text);
        // SDL_ttf reads up to a terminating zero, which a string view does not promise; hence the
        // copy.
        Sdl::SurfaceHandle surface(TTF_RenderUTF8_Blended(
            &_fonts.Font(font, pixelSize), copy.c_str(), SDL_Color {255, 255, 255, 255}));
        return Upload(_renderer, surface.get());
    });
}

float SdlCanvas::TextWidth(std::string_view text, std::string_view font, float size)
{
    // Measured at the whole-pixel size that is drawn, and scaled back to the size asked for.
    const int pixels = std::max(1, int(std::lround(size)));
    // Asked for 14.4, it measures at 14, and a width of 140 is returned as 144. The minimum of 1
    // above keeps the division off zero.
    return _fonts.Width(text, font, pixels) * (size / float(pixels));
}

float SdlCanvas::LineHeight(std::string_view font, float size)
{
    const int pixels = std::max(1, int(std::lround(size)));
    return _fonts.LineHeight(font, pixels) * (size / float(pixels));
}

void SdlCanvas::DrawText(std::string_view text, std::string_view font, float size, const Rect& box,
    TextAlign align, Color color, float rotation)
{
    if (text.empty() || color.A <= 0 || size <= 0)
        return;
    // Rounds the size just as TextWidth and LineHeight do, so measured and drawn text use the same
    // font size.
    SDL_Texture* texture = TextTexture(text, font, std::max(1, int(std::lround(size))));
    if (!texture)
        return;
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    // Nothing is cut to the box: text wider than it runs over on the right, on both sides or on
    // the left, depending on the alignment.
    float x = box.X;
    if (align == TextAlign::Center)
        x = box.X + (box.Width - float(width)) / 2;
    else if (align == TextAlign::Right)
        x = box.X + box.Width - float(width);
    float y = box.Y + (box.Height - float(height)) / 2;
    if (rotation == 0) {
        // Whole pixels keep the glyphs as sharp as they were rasterised.
        x = std::round(x);
        y = std::round(y);
    }
    Mesh mesh;
    mesh.Quad(mesh.Add(x, y, color, 0, 0), mesh.Add(x + float(width), y, color, 1, 0),
        mesh.Add(x + float(width), y + float(height), color, 1, 1),
        mesh.Add(x, y + float(height), color, 0, 1));
    // Turns about the middle of the box, not of the text, so left-aligned text swings round with
    // its box.
    mesh.Rotate(box.Center(), rotation);
    mesh.Draw(_renderer, texture);
}

void SdlCanvas::SetClip(std::optional<Rect> clip)
{
    if (!clip) {
        SDL_RenderSetClipRect(&_renderer, nullptr);
        return;
    }
    // Rounds outwards, so pixels that are partly covered stay visible: X 10.4 with a width of 5.2
    // gives left 10 and right 16, a width of 6. The width is taken from the rounded edges, as
    // rounding it alone could fall a pixel short.
    const int left = int(std::floor(clip->X));
    const int top = int(std::floor(clip->Y));
    SDL_Rect pixels {left, top, int(std::ceil(clip->X + clip->Width)) - left,
        int(std::ceil(clip->Y + clip->Height)) - top};
    // SDL reads an empty clip as none at all; a clip of nothing must still hide everything.
    if (clip->Empty() || pixels.w <= 0 || pixels.h <= 0)
        pixels = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(&_renderer, &pixels);
}

void SdlCanvas::EndFrame()
{
    _textures.EndFrame();
}

PixelImage SdlCanvas::ReadPixels()
{
    // Needs to run before the frame is presented, as SDL does not keep the back buffer's contents
    // afterwards.
    const Vec2 size = OutputSize();
    PixelImage image(int(size.x), int(size.y));
    if (image.Empty())
        return image;
    // A row is Width * 4 bytes without padding, which is how the image stores its pixels: 320
    // pixels make 1280 bytes.
    if (SDL_RenderReadPixels(
            &_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.Rgba.data(), image.Width * 4) != 0)
        Sdl::Fail("Reading the drawn frame");
    return image;
}

} // namespace Kavelo
