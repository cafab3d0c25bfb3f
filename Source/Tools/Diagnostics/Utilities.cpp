/*
 * Writes a JSON value as indented text by recursion, appending to one string passed by reference.
 * VerboseDescription starts the walk at indent 0 with an empty bullet, and each nested level adds
 * four blanks.
 */
#include "Tools/Diagnostics/Utilities.h"

#include "Runtime/JsonFull.h"

namespace Kavelo::Utilities {

std::string StringOfSpaces(int n)
{
    // A negative n cast to size_t would become a huge length, hence the test first.
    return n > 0 ? std::string(size_t(n), ' ') : std::string();
}

std::string VerboseDescription(const Json& value)
{
    std::string text;
    Detail::AppendJsonDescription(text, value, 0, "");
    return text;
}

void Detail::AppendJsonDescription(
    std::string& text, const Json& value, int indent, const std::string& bullet)
{
    text += fmt::format("{}{} [{}] : ", StringOfSpaces(indent), bullet, value.type_name());
    if (value.is_object()) {
        text += '\n';
        for (const auto& [key, item] : value.items()) {
            // Wrapping the key in a Json sends it down the same path as a value, so it gets its
            // own type label.
            AppendJsonDescription(text, Json(key), indent + 4, "Key:");
            AppendJsonDescription(text, item, indent + 4, "Val:");
        }
        text += '\n';
    } else if (value.is_array()) {
        text += '\n';
        int index = 0;
        for (const auto& item : value)
            AppendJsonDescription(text, item, indent + 4, fmt::format("{}:", index++));
        text += '\n';
    } else {
        // dump() would add quotes and escapes to a string, so strings are taken out bare.
        text += value.is_string() ? value.get<std::string>() : value.dump();
        text += '\n';
    }
}

} // namespace Kavelo::Utilities
