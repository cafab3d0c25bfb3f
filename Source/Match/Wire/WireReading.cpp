#include "Match/Wire/WireReading.h"

#include "Runtime/Errors.h"
#include "Runtime/JsonFull.h"

#include <limits>

namespace Kavelo::WireReading {

namespace {

const Json* Present(const Json& object, const char* key)
{
    auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return nullptr;
    return &*found;
}

} // namespace

void ReadText(const Json& object, const char* key, std::string& into)
{
    if (const Json* value = Present(object, key)) {
        if (!value->is_string())
            throw FormatException(std::string("\"") + key + "\" is not a text");
        into = value->get<std::string>();
    }
}

void ReadInt(const Json& object, const char* key, std::int32_t& into)
{
    const Json* value = Present(object, key);
    if (!value)
        return;
    if (!value->is_number_integer())
        throw FormatException(std::string("\"") + key + "\" is not a whole number");
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        if (number > std::uint64_t(std::numeric_limits<std::int32_t>::max()))
            throw FormatException(std::string("\"") + key + "\" is out of range");
        into = static_cast<std::int32_t>(number);
        return;
    }
    const auto number = value->get<std::int64_t>();
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max())
        throw FormatException(std::string("\"") + key + "\" is out of range");
    into = static_cast<std::int32_t>(number);
}

void ReadBool(const Json& object, const char* key, bool& into)
{
    if (const Json* value = Present(object, key)) {
        if (!value->is_boolean())
            throw FormatException(std::string("\"") + key + "\" is not true or false");
        into = value->get<bool>();
    }
}

const Json& RequireObject(const Json& value, const char* what)
{
    if (!value.is_object())
        throw FormatException(std::string(what) + " is not a JSON object");
    return value;
}

} // namespace Kavelo::WireReading
