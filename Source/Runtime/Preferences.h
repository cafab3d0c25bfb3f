#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Kavelo {

/// Stored preferences: small values under text keys that survive the process. Writes are kept at once;
/// Flush makes sure that they are on disk.
class IPreferences {
public:
    virtual ~IPreferences() = default;
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;
    virtual std::optional<int> GetInt(std::string_view key) const = 0;
    virtual std::optional<float> GetFloat(std::string_view key) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void Flush() = 0;
};

} // namespace Kavelo
