#pragma once

#include "Runtime/Clock.h"
#include "Runtime/Json.h"
#include "Tools/Functional/Option.h"

#include <string>
#include <string_view>

namespace Kavelo::WireDateTime {

/// ISO 8601 in UTC as records carry it: "2030-01-01T12:00:00Z", with the fraction of a second only
/// when there is one, to at most seven digits ("12:00:00.25Z").
std::string Format(UtcTime time);
/// Any ISO 8601 date-time a server may send: with or without a fraction, with "Z", an offset such as
/// "+02:00", or no zone (taken as UTC). Anything else is a FormatException. Dates before the
/// device clock's range (such as "0001-01-01") read as the epoch.
UtcTime Parse(std::string_view text);

/// A date-time key: null when absent.
Json ToJson(const Option<UtcTime>& time);
/// Absent and null give nothing.
Option<UtcTime> FromJson(const Json& object, const char* key);

} // namespace Kavelo::WireDateTime
