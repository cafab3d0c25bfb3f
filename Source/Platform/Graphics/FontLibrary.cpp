#include "Platform/Graphics/FontLibrary.h"

#include "Platform/Assets/EmbeddedFiles.h"
#include "Platform/Sdl/SdlHandles.h"

#include <algorithm>

namespace Kavelo {

namespace {

// Every size of a text on screen opens its own font; a screen uses only a handful at once.
constexpr size_t MaxOpenFonts = 24;

} // namespace

struct FontLibrary::Opened {
    Sdl::FontHandle Font;
};

FontLibrary::FontLibrary() = default;
FontLibrary::~FontLibrary() = default;

std::string_view FontLibrary::FileOf(std::string_view name)
{
    if (name == "Lato-Black")
        return "Fonts/Lato-Black.ttf";
    return "Fonts/Lato-Bold.ttf";
}

TTF_Font& FontLibrary::Font(std::string_view name, int pixelSize)
{
    pixelSize = std::clamp(pixelSize, 1, 2048);
    const std::string_view file = FileOf(name);
    auto key = std::make_pair(std::string(file), pixelSize);
    if (auto found = _fonts.find(key); found != _fonts.end())
        return *found->second->Font;

    const auto bytes = FindEmbeddedFile(file);
    if (!bytes)
        throw PlatformException("The font " + std::string(file) + " is not in the program");
    if (_fonts.size() >= MaxOpenFonts)
        _fonts.clear();
    // At 72 dots an inch a point is a pixel, so the size asked for is the em height in pixels.
    Sdl::FontHandle font(TTF_OpenFontRW(Sdl::ReadFrom(bytes->data(), bytes->size()), 1, pixelSize));
    if (!font)
        Sdl::Fail("Opening a font");
    auto opened = std::make_unique<Opened>();
    opened->Font = std::move(font);
    return *_fonts.emplace(std::move(key), std::move(opened)).first->second->Font;
}

int FontLibrary::Width(std::string_view text, std::string_view font, int pixelSize)
{
    if (text.empty())
        return 0;
    int width = 0;
    int height = 0;
    const std::string copy(text);
    TTF_SizeUTF8(&Font(font, pixelSize), copy.c_str(), &width, &height);
    return width;
}

int FontLibrary::LineHeight(std::string_view font, int pixelSize)
{
    return TTF_FontLineSkip(&Font(font, pixelSize));
}

} // namespace Kavelo
