/*
 * Stores a short string in a fixed array plus a length, which keeps it trivially copyable. The
 * constructors that take text go through Assign, which checks the length, and conversions and
 * comparisons go through View, which covers just the used characters.
 */
#pragma once

#include "Runtime/Errors.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Kavelo {

/// A short text held inline, so that the value holding it copies without the heap. A text longer than
/// the capacity is refused with an ArgumentException, never cut.
template <std::size_t Capacity>
class InlineText {
    // The length is kept in eight bits, so 255 is the largest that fits.
    static_assert(Capacity < 256);

public:
    constexpr InlineText() = default;
    InlineText(std::string_view text) { Assign(text); }
    InlineText(const std::string& text) : InlineText(std::string_view(text)) { }
    InlineText(const char* text) : InlineText(std::string_view(text)) { }

    void Assign(std::string_view text)
    {
        if (text.size() > Capacity)
            throw ArgumentException(
                "text longer than " + std::to_string(Capacity) + " characters: " + std::string(text), "text");
        // Old characters beyond the new length stay in the array, and no terminating zero is
        // written. View's length hides the former, but its data() must not be used as a C string.
        text.copy(_chars.data(), text.size());
        _size = static_cast<std::uint8_t>(text.size());
    }

    std::string_view View() const { return {_chars.data(), _size}; }
    std::string Str() const { return std::string(View()); }
    operator std::string_view() const { return View(); }
    bool Empty() const { return _size == 0; }
    std::size_t Size() const { return _size; }

    bool operator==(const InlineText& other) const { return View() == other.View(); }
    bool operator==(std::string_view other) const { return View() == other; }
    bool operator==(const char* other) const { return View() == std::string_view(other); }
    bool operator==(const std::string& other) const { return View() == other; }

private:
    std::array<char, Capacity> _chars {};
    std::uint8_t _size = 0;
};

} // namespace Kavelo
