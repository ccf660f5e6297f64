#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;
using StoredKeys = std::set<std::string, std::less<>>;

// Why a save file could not be used: its contents are damaged, or the disk would not have it.
class SaveError : public std::runtime_error {
public:
    SaveError(const std::string& reason, bool damaged) : std::runtime_error(reason), damaged(damaged) {}

    bool damaged;
};

// The database behind the preferences: one table of keys and values. Every failure is thrown as a SaveError.
class SaveFile {
public:
    enum class Access { ReadWrite, ReadOnly };

    // Opens a file that exists.
    SaveFile(const std::filesystem::path& path, Access access);

    // Writes a complete new file, which takes the place of `path` in one step.
    static void Create(const std::filesystem::path& path, const StoredValues& values);

    // Checks the whole file and reads it. Values that the game could not have written come as text.
    StoredValues Read();

    // Stores the changed keys, all or none. A key that is not among the values is deleted.
    void Write(const StoredKeys& changed, const StoredValues& values);

    // Moves the write-ahead log into the file proper and waits for the disk.
    void Checkpoint();

    // Closing will leave the files as they are now.
    void SkipCleanUp();

private:
    SaveFile(const std::string& name, int flags);
    void Execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};
