#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace Kavelo {

/// The game's faces of Lato, read from the program's embedded files and opened at the pixel sizes that
/// are asked for. Fonts are named as the scenes name them: "Lato-Black" and "Lato-Bold"; any other
/// name is drawn in Lato Bold.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The face at a size in pixels (its em height); fails when the font cannot be opened.
    TTF_Font& Font(std::string_view name, int pixelSize);

    /// The advance of the text on one line, in pixels.
    int Width(std::string_view text, std::string_view font, int pixelSize);
    /// From one line's top to the next one's, in pixels.
    int LineHeight(std::string_view font, int pixelSize);

    /// The embedded file that a font name stands for.
    static std::string_view FileOf(std::string_view name);

private:
    struct Opened;
    std::map<std::pair<std::string, int>, std::unique_ptr<Opened>, std::less<>> _fonts;
};

} // namespace Kavelo
