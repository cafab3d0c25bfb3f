/*
 * Keeps preferences as rows of one SQLite table and turns SQLite's result codes into
 * StorageExceptions. Open prepares the connection, the table and the two statements that Write
 * reuses; ReadAll copies the rows into a map, and Write applies a batch of changes in one
 * transaction. Errors pass through Fail, which reads the connection's last message, so it has to
 * run before another call on that connection.
 */
#include "Platform/Storage/PreferenceStore.h"

#include "Platform/Storage/StorageException.h"

#include <fmt/format.h>
#include <limits>
#include <sqlite3.h>

namespace Kavelo {

bool StorageException::IsDamaged() const
{
    // Open turns on extended codes, which keep the primary code in the low byte:
    // SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff is 11, SQLITE_CORRUPT. Comparing the whole code
    // would miss such variants.
    auto primary = _code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

void PreferenceStore::CloseDatabase::operator()(sqlite3* database) const noexcept
{
    sqlite3_close_v2(database);
}

void PreferenceStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const noexcept
{
    sqlite3_finalize(statement);
}

PreferenceStore::~PreferenceStore() = default;

PreferenceStore PreferenceStore::Open(const std::filesystem::path& file)
{
    PreferenceStore store;
    sqlite3* database = nullptr;
    auto code = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands out a connection even when opening fails. Taking ownership before the
    // check lets Fail read its message and closes it as the exception leaves.
    store._database.reset(database);
    if (code != SQLITE_OK)
        store.Fail(fmt::format("open {}", file.string()), code);
    sqlite3_extended_result_codes(database, 1);
    // A second reader of the file, such as a test driver, waits for the writer instead of failing.
    sqlite3_busy_timeout(database, 2000);
    // WAL commits append to one file; with full sync a commit is on disk when it returns.
    store.Execute("PRAGMA journal_mode = WAL");
    store.Execute("PRAGMA synchronous = FULL");
    // No declared type: every value keeps the storage class that it was written with.
    store.Execute(
        "CREATE TABLE IF NOT EXISTS Preferences (Key TEXT PRIMARY KEY NOT NULL, Value) WITHOUT ROWID");
    store._upsert = store.Prepare("INSERT INTO Preferences (Key, Value) VALUES (?1, ?2) "
                                  "ON CONFLICT (Key) DO UPDATE SET Value = excluded.Value");
    store._delete = store.Prepare("DELETE FROM Preferences WHERE Key = ?1");
    return store;
}

void PreferenceStore::Fail(std::string_view doing, int code)
{
    // Without a connection there is no message to ask for, so the text comes from the code alone.
    auto detail =
        _database ? std::string(sqlite3_errmsg(_database.get())) : std::string(sqlite3_errstr(code));
    throw StorageException(fmt::format("Could not {}: {}", doing, detail), code);
}

void PreferenceStore::Execute(const char* sql)
{
    // Statements such as PRAGMA journal_mode return a row; step them to the end.
    auto statement = Prepare(sql);
    int code;
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) { }
    if (code != SQLITE_DONE)
        Fail(sql, code);
}

PreferenceStore::Statement PreferenceStore::Prepare(const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    auto code = sqlite3_prepare_v3(_database.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    Statement prepared(statement);
    if (code != SQLITE_OK)
        Fail(sql, code);
    return prepared;
}

std::map<std::string, PreferenceValue, std::less<>> PreferenceStore::ReadAll()
{
    std::map<std::string, PreferenceValue, std::less<>> values;
    auto statement = Prepare("SELECT Key, Value FROM Preferences");
    int code;
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
        auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        // The byte count is asked for after the text, so it measures the UTF-8 form just fetched;
        // passing it keeps zero bytes inside a key.
        std::string key(keyText ? keyText : "", size_t(sqlite3_column_bytes(statement.get(), 0)));
        switch (sqlite3_column_type(statement.get(), 1)) {
        case SQLITE_INTEGER: {
            auto value = sqlite3_column_int64(statement.get(), 1);
            // A number outside int, such as 2147483648, is left out instead of being cut to fit;
            // its key then reads as absent while the row stays in the file.
            if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
                values.emplace(std::move(key), int(value));
            break;
        }
        case SQLITE_FLOAT:
            values.emplace(std::move(key), float(sqlite3_column_double(statement.get(), 1)));
            break;
        case SQLITE_TEXT: {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 1));
            values.emplace(std::move(key),
                std::string(text ? text : "", size_t(sqlite3_column_bytes(statement.get(), 1))));
            break;
        }
        default:
            break; // nothing this game wrote
        }
    }
    // The loop also ends on an error, and then the exception discards the rows read so far, so a
    // caller gets no partial map.
    if (code != SQLITE_DONE)
        Fail("read the stored preferences", code);
    return values;
}

void PreferenceStore::Write(std::span<const PreferenceChange> changes)
{
    // Takes the write lock at once, so the wait for another writer happens here and not halfway
    // through the batch. It stands outside the try because a failed BEGIN leaves nothing to roll
    // back.
    Execute("BEGIN IMMEDIATE");
    try {
        for (const auto& change : changes) {
            auto* statement = change.Value ? _upsert.get() : _delete.get();
            // A statement that has been stepped refuses new bindings until it is reset.
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
            sqlite3_bind_text(statement, 1, change.Key.data(), int(change.Key.size()), SQLITE_TRANSIENT);
            if (change.Value) {
                std::visit(
                    [statement](const auto& value) {
                        using V = std::decay_t<decltype(value)>;
                        if constexpr (std::is_same_v<V, std::string>)
                            sqlite3_bind_text(
                                statement, 2, value.data(), int(value.size()), SQLITE_TRANSIENT);
                        else if constexpr (std::is_same_v<V, int>)
                            sqlite3_bind_int(statement, 2, value);
                        else
                            sqlite3_bind_double(statement, 2, double(value));
                    },
                    *change.Value);
            }
            if (auto code = sqlite3_step(statement); code != SQLITE_DONE)
                Fail("write a stored preference", code);
        }
        Execute("COMMIT");
    } catch (...) {
        // Called directly because Execute could throw and replace the error being handled. SQLite
        // may already have rolled back by itself; the result of this call is therefore ignored.
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace Kavelo
