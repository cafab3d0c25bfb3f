#pragma once

#include "Runtime/Json.h"

#include <cstdint>
#include <string>

namespace Kavelo::WireReading {

// Records from the host are read leniently: an absent or null key keeps the field's default, unknown
// keys are ignored. A value of the wrong kind, or a number outside 32 bits, makes the record unreadable.

void ReadText(const Json& object, const char* key, std::string& into);
void ReadInt(const Json& object, const char* key, std::int32_t& into);
void ReadBool(const Json& object, const char* key, bool& into);

template <typename Enum>
void ReadEnum(const Json& object, const char* key, Enum& into)
{
    auto value = static_cast<std::int32_t>(into);
    ReadInt(object, key, value);
    into = static_cast<Enum>(value);
}

/// The object itself; anything else is a FormatException naming what was expected.
const Json& RequireObject(const Json& value, const char* what);

} // namespace Kavelo::WireReading
