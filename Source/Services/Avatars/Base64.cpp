/*
 * Converts bytes to Base64 text and back, three bytes to four characters at a time. Both
 * directions pack a group into the low 24 bits of an integer, the first byte or character highest.
 * Encode looks characters up by index, and Decode uses the inverse table, which is built from the
 * same alphabet at compile time.
 */
#include "Services/Avatars/Base64.h"

#include <array>
#include <cstdint>

namespace Kavelo::Base64 {

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeValues()
{
    std::array<int8_t, 256> values {};
    // Marks characters outside the alphabet; left at 0 they would decode like 'A'.
    values.fill(-1);
    for (size_t i = 0; i < Alphabet.size(); ++i)
        values[uint8_t(Alphabet[i])] = int8_t(i);
    return values;
}

constexpr auto Values = MakeValues();

} // namespace

std::string Encode(std::span<const std::byte> bytes)
{
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = 0;
        for (size_t k = 0; k < 3; ++k)
            group = group << 8 | (k < count ? uint32_t(bytes[i + k]) : 0);
        // A group of count bytes gives count + 1 characters and '=' for the rest: the single byte
        // 0x4D becomes the group 0x4D0000 and the text "TQ==".
        for (size_t k = 0; k < 4; ++k)
            text += k <= count ? Alphabet[(group >> (18 - 6 * k)) & 0x3f] : '=';
    }
    return text;
}

std::optional<std::vector<std::byte>> Decode(std::string_view text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::vector<std::byte> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        size_t padding = 0;
        uint32_t group = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            if (c == '=') {
                // Padding fills only the last one or two places of the last group.
                if (!last || k < 2)
                    return std::nullopt;
                ++padding;
                group <<= 6;
                continue;
            }
            if (padding > 0 || Values[uint8_t(c)] < 0)
                return std::nullopt;
            group = group << 6 | uint32_t(Values[uint8_t(c)]);
        }
        // Each '=' stands for one byte less, so "TQ==" yields only the top byte, 0x4D.
        for (size_t k = 0; k < 3 - padding; ++k)
            bytes.push_back(std::byte((group >> (16 - 8 * k)) & 0xff));
    }
    return bytes;
}

} // namespace Kavelo::Base64
