#pragma once

#include "Tools/Collections/PersistedList.h"

#include <string>

namespace Kavelo {

/// A stored list of texts, such as the names of the recent sign-ins; empty texts are not kept.
class PersistedStringList final : public PersistedList<std::string> {
public:
    PersistedStringList(IPreferences& preferences, std::string key, int max)
        : PersistedList(preferences, std::move(key), max)
    {
    }

protected:
    std::string FromString(const std::string& text) const override { return text; }
    bool Validate(const std::string& value) const override { return !value.empty(); }
    std::string ToString(const std::string& value) const override { return value; }
};

} // namespace Kavelo
