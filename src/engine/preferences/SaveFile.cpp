/*
 * Keeps keyed values in one SQLite table and turns SQLite's failures into SaveErrors through Fail.
 * Create builds a file under a draft name and renames it into place; an existing file is opened,
 * read whole by Read and then changed by Write. Fixed commands run through Execute, rows and bound
 * values through Statement, on the one connection that the object owns. Read also settles how
 * later commits reach the disk, so on an opened file it belongs before the first Write.
 */
#include "engine/preferences/SaveFile.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <utility>

namespace {

// Reads the code and message of the connection's latest call, so nothing else may use the
// connection between the failure and this. A full or locked database, for one, does not count as
// damaged.
[[noreturn]] void Fail(sqlite3* database) {
    // The statements here are fixed, so a plain error means that the table is not the one the game made.
    const int code = sqlite3_errcode(database);
    throw SaveError(sqlite3_errmsg(database), code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR);
}

// A prepared statement that can be run many times.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database) {
        if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) {
            Fail(database);
        }
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, int value) { sqlite3_bind_int(statement, index, value); }
    void Bind(int index, float value) { sqlite3_bind_double(statement, index, value); }
    void Bind(int index, const std::string& value) {
        // SQLITE_STATIC means that SQLite keeps the pointer and makes no copy, so the string has
        // to live until the Step that follows. In Write the keys and values belong to the caller
        // and do.
        sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    // True while there is another row.
    bool Step() {
        const int result = sqlite3_step(statement);
        if (result == SQLITE_DONE) {
            // Only a statement that was reset can be bound again, which lets Write use one for
            // many keys.
            sqlite3_reset(statement);
        } else if (result != SQLITE_ROW) {
            Fail(database);
        }
        return result == SQLITE_ROW;
    }

    std::string Text(int column) {
        const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return text != nullptr ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
    }

    StoredValue Value(int column) {
        // The type is asked first, as it is no longer defined once Text has had a number
        // converted. The integer 3000000000 does not fit an int and comes as the text
        // "3000000000"; a NULL comes as an empty string.
        const int type = sqlite3_column_type(statement, column);
        if (type == SQLITE_INTEGER && std::in_range<int>(sqlite3_column_int64(statement, column))) {
            return sqlite3_column_int(statement, column);
        }
        const double real = sqlite3_column_double(statement, column);
        if (type == SQLITE_FLOAT && std::abs(real) <= std::numeric_limits<float>::max()) {
            return static_cast<float>(real);
        }
        return Text(column);
    }

private:
    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

// An immutable database is read without making any file beside it.
std::string ImmutableAddress(const std::filesystem::path& path) {
    std::string address = "file:";
    for (const char letter : path.string()) {
        // With each byte encoded, a space, ? or # in the path is not read as part of the address:
        // "a b" gives %61%20%62. The cast keeps bytes above 7F from being formatted as negative
        // numbers.
        address += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    return address + "?immutable=1";
}

} // namespace

SaveFile::SaveFile(const std::string& name, int flags) : database(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    // SQLite hands out a connection even when opening fails, and that one has to be closed too.
    // Owned from here, it is closed after Fail has read the error from it.
    database.reset(opened);
    if (result != SQLITE_OK) {
        Fail(opened);
    }
}

SaveFile::SaveFile(const std::filesystem::path& path, Access access)
    : SaveFile(access == Access::ReadWrite ? path.string() : ImmutableAddress(path),
               access == Access::ReadWrite ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI) {}

void SaveFile::Create(const std::filesystem::path& path, const StoredValues& values) {
    const std::string draft = path.string() + ".new";
    std::error_code error;
    std::filesystem::remove(draft, error);
    {
        SaveFile file(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        file.Execute("PRAGMA journal_mode = MEMORY; CREATE TABLE preferences (key TEXT PRIMARY KEY, value)");
        StoredKeys keys;
        for (const auto& [key, value] : values) {
            keys.insert(key);
        }
        file.Write(keys, values);
        file.Execute("PRAGMA journal_mode = WAL");
    }
    std::filesystem::rename(draft, path, error);
    if (error) {
        throw SaveError(error.message(), false);
    }
}

StoredValues SaveFile::Read() {
    // Until the file has proved sound it is evidence, and closing it must not write to it.
    SkipCleanUp();
    if (Statement check(database.get(), "PRAGMA integrity_check(1)"); check.Step() && check.Text(0) != "ok") {
        throw SaveError(check.Text(0), true);
    }
    StoredValues values;
    for (Statement rows(database.get(), "SELECT key, value FROM preferences"); rows.Step();) {
        values.emplace(rows.Text(0), rows.Value(1));
    }
    Execute("PRAGMA synchronous = NORMAL");
    // Reached only once all rows are read: after a throw above, closing still leaves the file
    // alone.
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return values;
}

void SaveFile::Write(const StoredKeys& changed, const StoredValues& values) {
    try {
        Execute("BEGIN IMMEDIATE");
        Statement store(database.get(), "REPLACE INTO preferences (key, value) VALUES (?, ?)");
        Statement remove(database.get(), "DELETE FROM preferences WHERE key = ?");
        for (const std::string& key : changed) {
            if (const auto found = values.find(key); found != values.end()) {
                store.Bind(1, key);
                std::visit([&store](const auto& value) { store.Bind(2, value); }, found->second);
                store.Step();
            } else {
                remove.Bind(1, key);
                remove.Step();
            }
        }
        Execute("COMMIT");
    } catch (const SaveError&) {
        // Not through Execute, which could throw and hide the first error. If BEGIN itself failed
        // there is no transaction, and the error of this call is ignored. Both statements are
        // finalized by now, as they live inside the try.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SaveFile::Checkpoint() {
    Execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

void SaveFile::SkipCleanUp() {
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void SaveFile::Execute(const char* sql) {
    if (sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail(database.get());
    }
}
