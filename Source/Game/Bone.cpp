/*
 * Parses, prints and matches single dominoes. A text key is cut after its first character, each
 * part is parsed as a number and the pair goes through the range-checking constructor, so a key
 * cannot yield pips outside 0 to 6. Matching looks at both halves and leaves the bone unturned.
 */
#include "Game/Bone.h"

#include "Game/Head.h"
#include "Runtime/Errors.h"

#include <charconv>
#include <fmt/format.h>

namespace Kavelo {

namespace {

bool IsPipValue(int value)
{
    return value >= 0 && value <= 6;
}

int ParseKeyPart(std::string_view text)
{
    int value = 0;
    const auto* first = text.data();
    const auto* last = text.data() + text.size();
    // from_chars takes a minus sign but no plus, so a leading plus is skipped here. A lone "+"
    // leaves no digits and still fails.
    if (!text.empty() && *first == '+')
        ++first;
    // Requiring end to reach last rejects trailing characters: "3x" would otherwise parse as 3. A
    // one-character key fails too, as its second part is empty.
    const auto [end, error] = std::from_chars(first, last, value);
    if (text.empty() || error != std::errc() || end != last)
        throw FormatException("bone key is not a number: " + std::string(text));
    return value;
}

} // namespace

Bone::Bone(int top, int bottom)
{
    if (!IsPipValue(top) || !IsPipValue(bottom))
        throw ArgumentException("invalid bone value");
    _top = static_cast<std::int8_t>(top);
    _bottom = static_cast<std::int8_t>(bottom);
}

Bone::Bone(std::string_view key)
{
    if (key.empty())
        throw ArgumentException("key is null/empty");
    if (key == "XX") {
        *this = BoneyardSpace;
        return;
    }
    *this = Bone(ParseKeyPart(key.substr(0, 1)), ParseKeyPart(key.substr(1)));
}

std::string Bone::Key() const
{
    // The empty centre writes "", which the key constructor refuses, so this key cannot be read
    // back.
    if (IsEmptySpinner())
        return {};
    if (IsABoneyardSpace())
        return "XX";
    return KeyForTopAndBottomValue(_top, _bottom);
}

std::string Bone::ToVerboseString() const
{
    const auto text = [](bool value) { return value ? "True" : "False"; };
    return fmt::format("({0}) {1}:{2} Dbl:{3},{4} Spinner:{5} Boneyard:{6}", Key(), TopValue(), BottomValue(),
        text(IsDouble()), DoubleValue(), text(IsEmptySpinner()), text(IsABoneyardSpace()));
}

bool Bone::MatchesHead(const Head& head) const
{
    if (IsSpecial())
        return false;
    // A double may not be laid against a double.
    if (IsDouble())
        return DoubleValue() == head.Value && !head.Bone.IsDouble();
    // Either half will do: 6-3 fits an open 6 and an open 3.
    return _top == head.Value || _bottom == head.Value;
}

bool Bone::MatchesHead(const std::optional<Head>& head) const
{
    return head && MatchesHead(*head);
}

std::string Bone::KeyForTopAndBottomValue(int top, int bottom)
{
    return fmt::format("{0}{1}", top, bottom);
}

} // namespace Kavelo
