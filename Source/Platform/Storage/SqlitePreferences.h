#pragma once

#include "Platform/Storage/PreferenceChange.h"
#include "Runtime/Preferences.h"

#include <filesystem>
#include <map>
#include <memory>

namespace Kavelo {

class PreferenceWriter;

/// Stored preferences in an SQLite file.
///
/// Reads come from memory. A change is queued to a writer thread, which commits it in a synced
/// transaction at once, together with whatever else was queued meanwhile: a value survives a kill
/// of the process from the moment that its commit ends, normally a few milliseconds after Set
/// returns, and at the latest when Flush returns. No frame waits for the disk, except in Flush.
///
/// A file that is not a database or is damaged is set aside with the suffix ".damaged", and the
/// game starts with a fresh one. A file that cannot be opened or written (a read-only directory, a
/// full disk) is reported on the console once; the values then live in memory until the process ends.
class SqlitePreferences final : public IPreferences {
public:
    explicit SqlitePreferences(std::filesystem::path file);
    ~SqlitePreferences() override;

    std::optional<std::string> GetString(std::string_view key) const override;
    std::optional<int> GetInt(std::string_view key) const override;
    std::optional<float> GetFloat(std::string_view key) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void Flush() override;

    /// Whether changes still reach the file.
    bool IsStored() const { return _writer && !_failureReported; }

private:
    void Open();
    void Change(std::string_view key, std::optional<PreferenceValue> value);
    void ReportWriteFailure();
    template <typename T>
    std::optional<T> Get(std::string_view key) const;

    std::filesystem::path _file;
    std::map<std::string, PreferenceValue, std::less<>> _values;
    bool _failureReported = false;
    std::unique_ptr<PreferenceWriter> _writer;
};

} // namespace Kavelo
