#pragma once

#include <optional>
#include <string>
#include <variant>

namespace Kavelo {

/// A stored preference keeps the kind that it was set with.
using PreferenceValue = std::variant<std::string, int, float>;

/// One write to the store: a new value under the key, or its deletion.
struct PreferenceChange {
    std::string Key;
    std::optional<PreferenceValue> Value; ///< nothing deletes the key
};

} // namespace Kavelo
