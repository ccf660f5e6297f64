#pragma once

#include "engine/core/Event.h"
#include "engine/preferences/SaveFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The player's save: integers, floats and strings by key. Reads come from memory and allocate nothing. Changes reach
// the disk with the next Save, and when the game loses focus or quits. Trouble with the disk never throws: the player
// gets a notice, the game goes on from memory, and what was stored stays as it was.
class Preferences {
public:
    // While one exists, Save waits; the end of the outermost saves everything in one step, so a kill finds all of its
    // changes or none. One that is ended by an exception takes its changes back. Never hold one across a wait.
    class Transaction {
    public:
        // On the engine's preferences.
        Transaction();
        explicit Transaction(Preferences& preferences);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        // Leaves the changes to the next save, for when a kill that finds none of them loses nothing.
        void PutOffSave() { saves = false; }

    private:
        Preferences& preferences;
        std::size_t undoMark;
        int exceptionsAtStart;
        bool saves = true;
    };

    // A key for a value read every frame. It finds its entry once, and again only after an entry was added or removed
    // or the save was read anew, so a read costs no search. It may be used with any Preferences.
    class Key {
    public:
        explicit Key(std::string name) : name(std::move(name)) {}

        const std::string& Name() const { return name; }

    private:
        friend Preferences;

        std::string name;
        mutable const StoredValue* entry = nullptr;
        mutable std::uint64_t layout = 0;
    };

    // Keeps everything in memory only.
    Preferences() = default;

    // Opens the save in a folder. A damaged one is moved aside and the last good backup takes its place.
    explicit Preferences(const std::filesystem::path& folder);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool HasKey(std::string_view key) const { return values.contains(key); }
    bool HasKey(const Key& key) const { return Entry(key) != nullptr; }

    // A key that is missing, or holds another type, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    int GetInt(const Key& key, int fallback = 0) const;

    // The text is good until its key next changes.
    std::string_view GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Change(key, value); }
    void SetFloat(std::string_view key, float value) { Change(key, value); }
    void SetString(std::string_view key, std::string_view value) { Change(key, std::string(value)); }
    void Delete(std::string_view key) { Change(key, std::nullopt); }

    const StoredValues& All() const { return values; }

    // Makes the changes so far survive a kill. Cheap enough to call after every change.
    void Save();

    // Saves, makes that survive a power cut too, and renews the backup. It waits for the disk: for scene changes.
    void Checkpoint();

    // Lets go of the disk as a killed process would: unsaved changes are lost and nothing is written from here on.
    void Abandon();

private:
    struct Undo {
        std::string key;
        std::optional<StoredValue> value;
    };

    template <class T>
    const T* Find(std::string_view key) const;
    const StoredValue* Entry(const Key& key) const;
    // Marks every Key's entry as to be found again.
    void Relayout() { layout = NewLayout(); }
    static std::uint64_t NewLayout();
    void Change(std::string_view key, std::optional<StoredValue> value);
    void Put(std::string_view key, std::optional<StoredValue> value);
    void Open();
    void Load();
    void Restore(bool damaged);
    void ReportFailure(const std::exception& error);

    std::filesystem::path path;
    std::filesystem::path backupPath;
    std::optional<SaveFile> file;
    StoredValues values;
    // Numbered across all instances, so that a Key never takes one save's entry for another's.
    std::uint64_t layout = NewLayout();
    StoredKeys unsaved;
    std::vector<Undo> undoLog;
    int openTransactions = 0;
    bool backupIsStale = true;
    bool failing = false;
    std::vector<Subscription> subscriptions;
};
