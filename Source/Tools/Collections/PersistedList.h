#pragma once

#include "Runtime/Preferences.h"

#include <algorithm>
#include <fmt/format.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kavelo {

/// A short list of values kept in one stored preference, most recent first. The stored form puts a
/// comma before each value: a, b and c are stored as ",a,b,c".
template <typename T>
class PersistedList {
public:
    static constexpr char Separator = ',';

    PersistedList(IPreferences& preferences, std::string key, int max)
        : _preferences(preferences), _key(std::move(key)), _max(max)
    {
    }
    virtual ~PersistedList() = default;

    /// The values in stored order; none when nothing is stored.
    std::vector<T> Get() const
    {
        std::vector<T> values;
        const std::string stored = _preferences.GetString(_key).value_or("");
        size_t begin = 0;
        while (begin <= stored.size()) {
            size_t end = stored.find(Separator, begin);
            if (end == std::string::npos)
                end = stored.size();
            if (end > begin)
                values.push_back(FromString(stored.substr(begin, end - begin)));
            begin = end + 1;
        }
        return values;
    }

    /// Puts the value in front, dropping an earlier copy of it and the oldest values beyond the most
    /// kept. An invalid or empty value is ignored, and so is one that holds the separator, which the
    /// stored form would split into two.
    void Add(const T& value)
    {
        if (!Validate(value))
            return;
        const std::string text = ToString(value);
        if (text.empty() || text.find(Separator) != std::string::npos)
            return;
        auto values = Get();
        if (auto found = std::find(values.begin(), values.end(), value); found != values.end())
            values.erase(found);
        values.insert(values.begin(), value);
        if (values.size() > size_t(std::max(_max, 0)))
            values.resize(size_t(std::max(_max, 0)));
        Save(values);
    }

    /// Removes the first value equal to this one.
    void Remove(const T& value)
    {
        auto values = Get();
        if (auto found = std::find(values.begin(), values.end(), value); found != values.end()) {
            values.erase(found);
            Save(values);
        }
    }

protected:
    virtual T FromString(const std::string& text) const = 0;
    virtual bool Validate(const T& value) const = 0;
    virtual std::string ToString(const T& value) const { return fmt::format("{}", value); }

    void Save(const std::vector<T>& values)
    {
        std::string text;
        for (const auto& value : values)
            text = fmt::format("{}{}{}", text, Separator, ToString(value));
        _preferences.SetString(_key, text);
    }

private:
    IPreferences& _preferences;
    std::string _key;
    int _max;
};

} // namespace Kavelo
