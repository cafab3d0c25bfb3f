#pragma once

#include "Runtime/Json.h"
#include "Runtime/TypeName.h"
#include "Tools/Functional/Option.h"

#include <fmt/format.h>
#include <ranges>
#include <string>
#include <type_traits>

namespace Kavelo::Utilities {

/// n blanks; the empty text for n of 0 or less.
std::string StringOfSpaces(int n);

/// A dump of nested data for the console, one line for each value: "<indent><bullet> [<type>] : ",
/// then the text of a plain value, or for a map a line for each key ("Key:") and value ("Val:"), for a
/// list a line for each item ("0:", "1:", ...), four blanks deeper, and a blank line after the
/// collection. A JSON value counts as a map, a list or a plain value by its kind.
std::string VerboseDescription(const Json& value);

template <typename T>
std::string VerboseDescription(const T& value);

namespace Detail {

void AppendJsonDescription(std::string& text, const Json& value, int indent, const std::string& bullet);

template <typename T>
concept MapLike = requires
{
    typename T::key_type;
    typename T::mapped_type;
}
&&std::ranges::input_range<T>;

template <typename T>
concept ListLike = std::ranges::input_range<T> && !MapLike<T> && !std::is_convertible_v<T, std::string_view>;

template <typename T>
void AppendObjectDescription(std::string& text, const T& value, int indent, const std::string& bullet)
{
    if constexpr (std::is_same_v<T, Json>) {
        AppendJsonDescription(text, value, indent, bullet);
    } else {
        const bool absent = IsNull(value);
        text += fmt::format("{}{} [{}] : ", StringOfSpaces(indent), bullet, absent ? "null" : TypeName<T>());
        if constexpr (MapLike<T>) {
            text += '\n';
            for (const auto& [key, item] : value) {
                AppendObjectDescription(text, key, indent + 4, "Key:");
                AppendObjectDescription(text, item, indent + 4, "Val:");
            }
            text += '\n';
        } else if constexpr (ListLike<T>) {
            text += '\n';
            int index = 0;
            for (const auto& item : value)
                AppendObjectDescription(text, item, indent + 4, fmt::format("{}:", index++));
            text += '\n';
        } else {
            text += absent ? std::string("null") : ValueText(value);
            text += '\n';
        }
    }
}

} // namespace Detail

template <typename T>
std::string VerboseDescription(const T& value)
{
    std::string text;
    Detail::AppendObjectDescription(text, value, 0, "");
    return text;
}

} // namespace Kavelo::Utilities
