/*
 * Answers reads from a map in memory and passes changes on to a background writer. Open fills the
 * map and creates the writer; if that fails for good, _writer stays null and the setters change
 * the map alone. Write failures arise on the writer's thread and are picked up by the next Change
 * or Flush, which logs the first one on the caller's thread.
 */
#include "Platform/Storage/SqlitePreferences.h"

#include "Platform/Storage/PreferenceWriter.h"
#include "Platform/Storage/StorageException.h"
#include "Runtime/Console.h"

#include <fmt/format.h>
#include <system_error>

namespace Kavelo {

namespace {
constexpr const char* DamagedSuffix = ".damaged";

/// Moves a damaged file, with its write-ahead log, out of the way; a log left behind would be
/// replayed into the fresh file.
bool SetAside(const std::filesystem::path& file)
{
    // Only the main file's rename decides the result. For a file "p.db" the log becomes
    // "p.db.damaged-wal", so it still matches its database by name. An earlier set-aside file of
    // the same name is replaced.
    std::error_code error;
    std::filesystem::rename(file, file.string() + DamagedSuffix, error);
    if (error)
        return false;
    for (const char* companion : {"-wal", "-shm"}) {
        auto path = std::filesystem::path(file.string() + companion);
        std::error_code ignored;
        if (std::filesystem::exists(path, ignored))
            std::filesystem::rename(path, file.string() + DamagedSuffix + companion, ignored);
    }
    return true;
}
} // namespace

SqlitePreferences::SqlitePreferences(std::filesystem::path file) : _file(std::move(file))
{
    Open();
}

SqlitePreferences::~SqlitePreferences() = default;

void SqlitePreferences::Open()
{
    // A directory that cannot be created is not reported here; opening the file then fails and
    // takes the path below.
    std::error_code ignored;
    if (_file.has_parent_path())
        std::filesystem::create_directories(_file.parent_path(), ignored);

    // The store is local until the writer takes it over, so an exception from ReadAll closes the
    // database before SetAside renames the file.
    auto openAndRead = [this] {
        auto store = PreferenceStore::Open(_file);
        _values = store.ReadAll();
        _writer = std::make_unique<PreferenceWriter>(std::move(store));
    };
    try {
        try {
            openAndRead();
        } catch (const StorageException& error) {
            // Other errors, such as a file that cannot be opened, leave the file in place. This
            // rethrow and a failure of the second attempt both end in the outer catch, so the
            // constructor survives a StorageException.
            if (!error.IsDamaged() || !SetAside(_file))
                throw;
            Console::Warning(
                fmt::format("The stored preferences in {} were damaged ({}); they were set aside as "
                            "{}{} and a fresh store begins",
                    _file.string(), error.Message(), _file.string(), DamagedSuffix));
            _values.clear();
            openAndRead();
        }
    } catch (const StorageException& error) {
        _values.clear();
        _writer.reset();
        Console::Warning(
            fmt::format("The preferences cannot be stored ({}); they are kept only until the game ends",
                error.Message()));
    }
}

template <typename T>
std::optional<T> SqlitePreferences::Get(std::string_view key) const
{
    auto it = _values.find(key);
    // Kinds are not converted: after SetInt with 3, GetFloat finds nothing although HasKey is
    // true.
    if (it == _values.end() || !std::holds_alternative<T>(it->second))
        return std::nullopt;
    return std::get<T>(it->second);
}

std::optional<std::string> SqlitePreferences::GetString(std::string_view key) const
{
    return Get<std::string>(key);
}

std::optional<int> SqlitePreferences::GetInt(std::string_view key) const
{
    return Get<int>(key);
}

std::optional<float> SqlitePreferences::GetFloat(std::string_view key) const
{
    return Get<float>(key);
}

bool SqlitePreferences::HasKey(std::string_view key) const
{
    return _values.contains(key);
}

void SqlitePreferences::SetString(std::string_view key, std::string_view value)
{
    Change(key, PreferenceValue(std::string(value)));
}

void SqlitePreferences::SetInt(std::string_view key, int value)
{
    Change(key, PreferenceValue(value));
}

void SqlitePreferences::SetFloat(std::string_view key, float value)
{
    Change(key, PreferenceValue(value));
}

void SqlitePreferences::DeleteKey(std::string_view key)
{
    auto it = _values.find(key);
    // Deleting an absent key queues no write.
    if (it == _values.end())
        return;
    _values.erase(it);
    Change(key, std::nullopt);
}

// An empty value means deletion, for which DeleteKey has already updated the map. A new value goes
// into the map before it is queued, so a read right after a setter sees it whether or not the
// commit has run.
void SqlitePreferences::Change(std::string_view key, std::optional<PreferenceValue> value)
{
    if (value)
        _values.insert_or_assign(std::string(key), *value);
    if (_writer)
        _writer->Queue({std::string(key), std::move(value)});
    ReportWriteFailure();
}

void SqlitePreferences::Flush()
{
    if (!_writer)
        return;
    _writer->WaitUntilWritten();
    ReportWriteFailure();
}

void SqlitePreferences::ReportWriteFailure()
{
    if (!_writer || _failureReported)
        return;
    if (auto failure = _writer->TakeFailure()) {
        _failureReported = true;
        Console::Warning(fmt::format(
            "The preferences can no longer be stored ({}); they are kept only until the game ends",
            *failure));
    }
}

} // namespace Kavelo
