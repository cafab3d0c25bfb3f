/*
 * Checks the nesting of JSON text in one linear scan before parsing it, turns parser errors into
 * FormatException, and writes values back as text.
 */
#include "Runtime/JsonText.h"

#include "Runtime/Errors.h"
#include "Runtime/JsonFull.h"

namespace Kavelo {

namespace {

/// The deepest nesting of the text, counting brackets outside of strings.
bool NestsDeeperThan(std::string_view text, int maxDepth)
{
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 2, "[[1]]" passes and "[[[" stops at its third bracket.
            if (++depth > maxDepth)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

} // namespace

Json ParseJson(std::string_view text, int maxDepth)
{
    if (NestsDeeperThan(text, maxDepth))
        throw FormatException("JSON nested deeper than " + std::to_string(maxDepth));
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        throw FormatException(e.what());
    }
}

std::string ToJsonText(const Json& value)
{
    // An indent of -1 writes everything on one line; false leaves non-ASCII characters unescaped.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace Kavelo
