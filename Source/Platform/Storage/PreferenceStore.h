#pragma once

#include "Platform/Storage/PreferenceChange.h"

#include <filesystem>
#include <map>
#include <memory>
#include <span>

struct sqlite3;
struct sqlite3_stmt;

namespace Kavelo {

/// The preference file: one SQLite database in WAL mode with one table of keys and values. Every
/// batch of changes is one transaction, synced to disk before it returns. Failures are
/// StorageExceptions. Used by one thread at a time.
class PreferenceStore {
public:
    static PreferenceStore Open(const std::filesystem::path& file);

    PreferenceStore(PreferenceStore&&) noexcept = default;
    PreferenceStore& operator=(PreferenceStore&&) noexcept = default;
    ~PreferenceStore();

    std::map<std::string, PreferenceValue, std::less<>> ReadAll();
    void Write(std::span<const PreferenceChange> changes);

private:
    struct CloseDatabase {
        void operator()(sqlite3* database) const noexcept;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const noexcept;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    PreferenceStore() = default;
    void Execute(const char* sql);
    Statement Prepare(const char* sql);
    [[noreturn]] void Fail(std::string_view doing, int code);

    // The database first, so that its statements are finalized before it closes.
    std::unique_ptr<sqlite3, CloseDatabase> _database;
    Statement _upsert;
    Statement _delete;
};

} // namespace Kavelo
