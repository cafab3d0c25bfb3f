/*
 * Turns a text into drawable lines in three steps. It splits at explicit breaks, wraps each
 * paragraph if asked, then cuts to the line limit and shortens what is still too wide. Widths come
 * from the measurer, and cuts fall between UTF-8 characters, never inside one.
 */
#include "Engine/Graphics/TextLayout.h"

#include "Engine/Drawing/ITextMeasurer.h"

namespace Kavelo {

namespace {

constexpr std::string_view EllipsisMark = "\xE2\x80\xA6";

/// The byte length of the text without its last UTF-8 character.
size_t WithoutLastCharacter(std::string_view text)
{
    if (text.empty())
        return 0;
    size_t end = text.size() - 1;
    // Bytes of the form 10xxxxxx continue a character, so the scan steps back to its lead byte:
    // three bytes holding "aé" give 1.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return end;
}

size_t NextCharacter(std::string_view text, size_t at)
{
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        ++at;
    return at;
}

struct Measure {
    ITextMeasurer& Measurer;
    std::string_view Font;
    float Size;
    float operator()(std::string_view text) const { return Measurer.Width(text, Font, Size); }
};

std::string Shorten(std::string line, float maxWidth, const Measure& width)
{
    // The mark's own width counts. If even the mark alone is too wide, the loop ends on the empty
    // line and the mark is returned anyway.
    while (!line.empty() && width(line + std::string(EllipsisMark)) > maxWidth)
        line.resize(WithoutLastCharacter(line));
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line + std::string(EllipsisMark);
}

// Fills each line greedily. With a width of 5 and one unit per character, "ab cdefghi j" becomes
// "ab", "cdefg" and "hi j".
void WrapParagraph(
    std::string_view paragraph, float maxWidth, const Measure& width, std::vector<std::string>& lines)
{
    std::string line;
    size_t at = 0;
    // The end position itself is allowed, so an empty paragraph still yields one empty line.
    while (at <= paragraph.size()) {
        size_t space = paragraph.find(' ', at);
        std::string_view word =
            paragraph.substr(at, space == std::string_view::npos ? std::string_view::npos : space - at);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (width(candidate) <= maxWidth || (line.empty() && word.empty())) {
            line = std::move(candidate);
        } else {
            if (!line.empty())
                lines.push_back(std::move(line));
            line.clear();
            // A word wider than the box is broken between characters.
            std::string piece;
            for (size_t i = 0; i < word.size();) {
                size_t next = NextCharacter(word, i);
                std::string longer = piece + std::string(word.substr(i, next - i));
                // A piece takes at least one character even if that is too wide; otherwise an
                // empty line would be pushed.
                if (!piece.empty() && width(longer) > maxWidth) {
                    lines.push_back(std::move(piece));
                    piece = std::string(word.substr(i, next - i));
                } else {
                    piece = std::move(longer);
                }
                i = next;
            }
            // The rest of a broken word stays open, so the next word can join it.
            line = std::move(piece);
        }
        if (space == std::string_view::npos)
            break;
        at = space + 1;
    }
    lines.push_back(std::move(line));
}

} // namespace

std::vector<std::string> LayoutText(
    std::string_view text, std::string_view font, float size, const TextFit& fit, ITextMeasurer& measurer)
{
    Measure width {measurer, font, size};
    std::vector<std::string> lines;
    size_t at = 0;
    while (true) {
        size_t end = text.find('\n', at);
        std::string_view paragraph =
            text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        if (fit.Wrap && fit.MaxWidth > 0)
            WrapParagraph(paragraph, fit.MaxWidth, width, lines);
        else
            lines.emplace_back(paragraph);
        if (end == std::string_view::npos)
            break;
        at = end + 1;
    }

    bool cut = fit.MaxLines > 0 && int(lines.size()) > fit.MaxLines;
    if (cut)
        lines.resize(size_t(fit.MaxLines));
    if (!fit.Ellipsis || fit.MaxWidth <= 0)
        return lines;
    for (size_t i = 0; i < lines.size(); ++i) {
        bool last = i + 1 == lines.size();
        // After a cut the last line gets the mark even if it fits, to show that text is missing.
        if (width(lines[i]) > fit.MaxWidth || (last && cut))
            lines[i] = Shorten(std::move(lines[i]), fit.MaxWidth, width);
    }
    return lines;
}

} // namespace Kavelo
