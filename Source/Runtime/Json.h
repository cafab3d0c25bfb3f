#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Kavelo {

/// A JSON value whose object keys keep the order in which they were written; messages are made of it.
/// Headers see only this declaration; sources that read or write JSON include Runtime/JsonFull.h.
using Json = nlohmann::ordered_json;

/// The payload of a message: a JSON object.
using Data = Json;

} // namespace Kavelo
