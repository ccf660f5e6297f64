/*
 * Answers reads from a map in memory and remembers in unsaved which keys the disk has yet to get.
 * A setter goes through Change, which drops changes that alter nothing and logs old values for an
 * open transaction, and then through Put, which alters the map. Save writes the unsaved keys, and
 * Checkpoint renews the backup once none are left. Without a file, all of this goes on in memory
 * only.
 */
#include "engine/preferences/Preferences.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/preferences/Notices.h"

namespace {

// Gives a save and its journals a name that no earlier casualty has.
void MoveAside(const std::string& path) {
    std::string aside;
    // A name also counts as taken when only its "-wal" exists, as after a move that stopped
    // halfway: with save.db.damaged-1-wal present, the next is save.db.damaged-2.
    for (int number = 1; aside.empty() || std::filesystem::exists(aside) || std::filesystem::exists(aside + "-wal");
         ++number) {
        aside = fmt::format("{}.damaged-{}", path, number);
    }
    // The main file goes last, so it is still in its place if moving a journal throws.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (std::filesystem::exists(path + suffix)) {
            std::filesystem::rename(path + suffix, aside + suffix);
        }
    }
}

} // namespace

Preferences::Transaction::Transaction() : Transaction(Engine::Service<Preferences>()) {}

// The mark lets a nested transaction undo its own changes only: if the log held 3 entries at its
// start, it goes back to 3. Counting exceptions lets one that is made during unwinding still tell
// a new exception from the old.
Preferences::Transaction::Transaction(Preferences& preferences)
    : preferences(preferences), undoMark(preferences.undoLog.size()), exceptionsAtStart(std::uncaught_exceptions()) {
    ++preferences.openTransactions;
}

Preferences::Transaction::~Transaction() {
    std::vector<Undo>& log = preferences.undoLog;
    if (std::uncaught_exceptions() > exceptionsAtStart) {
        // Newest first, so that a key changed from 1 to 2 to 3 goes back to 2 and then to 1. Put
        // is used because Change would log the undoing itself.
        for (; log.size() > undoMark; log.pop_back()) {
            preferences.Put(log.back().key, std::move(log.back().value));
        }
    }
    // The count has to drop before Save, which does nothing while a transaction is open. The log
    // is kept until the outermost ends, as that one may still take back what a nested one
    // finished.
    if (--preferences.openTransactions == 0) {
        log.clear();
        if (saves) {
            preferences.Save();
        }
    }
}

Preferences::Preferences(const std::filesystem::path& folder)
    : path(folder / "save.db"), backupPath(folder / "save.backup.db") {
    // Made now so that it outlives the last save.
    Engine::Service<Notices>();
    Open();

    Engine& engine = Engine::Current();
    subscriptions.push_back(engine.onFocusChanged.Subscribe([this](bool focused) {
        if (!focused) {
            Checkpoint();
        }
    }));
    subscriptions.push_back(engine.onPauseChanged.Subscribe([this] { Checkpoint(); }));
    subscriptions.push_back(engine.onQuitting.Subscribe([this] { Checkpoint(); }));
}

Preferences::~Preferences() {
    Checkpoint();
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found != values.end() ? std::get_if<T>(&found->second) : nullptr;
}

const StoredValue* Preferences::Entry(const Key& key) const {
    // A missing key is remembered too, as null. A new Key has layout 0, which no instance uses
    // since numbering starts at 1.
    if (key.layout != layout) {
        const auto found = values.find(key.name);
        key.entry = found != values.end() ? &found->second : nullptr;
        key.layout = layout;
    }
    return key.entry;
}

std::uint64_t Preferences::NewLayout() {
    static std::uint64_t last = 0;
    return ++last;
}

int Preferences::GetInt(const Key& key, int fallback) const {
    const auto* value = Entry(key);
    const int* number = value != nullptr ? std::get_if<int>(value) : nullptr;
    return number != nullptr ? *number : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<int>(key);
    return value != nullptr ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<float>(key);
    return value != nullptr ? *value : fallback;
}

std::string_view Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value != nullptr ? std::string_view(*value) : fallback;
}

void Preferences::Save() {
    if (!file || openTransactions > 0 || unsaved.empty()) {
        return;
    }
    try {
        // A deleted key is in unsaved but no longer in values. The set is cleared only after Write
        // returns, so a failed write is tried again by the next Save.
        file->Write(unsaved, values);
        unsaved.clear();
        backupIsStale = true;
        failing = false;
    } catch (const SaveError& error) {
        ReportFailure(error);
    }
}

void Preferences::Checkpoint() {
    Save();
    // Keys still unsaved mean that the write failed or a transaction is open, and the backup then
    // stays as it is.
    if (!file || !unsaved.empty() || !backupIsStale) {
        return;
    }
    try {
        file->Checkpoint();
        SaveFile::Create(backupPath, values);
        backupIsStale = false;
    } catch (const SaveError& error) {
        Log::Warning("The save could not be backed up: {}", error.what());
    }
}

void Preferences::Abandon() {
    if (file) {
        file->SkipCleanUp();
        file.reset();
    }
}

void Preferences::Change(std::string_view key, std::optional<StoredValue> value) {
    const auto found = values.find(key);
    // Setting an equal value or deleting a missing key ends here. The type counts: the integer 1
    // over the float 1 is a change.
    if (found != values.end() ? value == found->second : !value) {
        return;
    }
    if (openTransactions > 0) {
        // An empty old value records that the key did not exist, so undoing removes it.
        undoLog.push_back({std::string(key), found != values.end() ? std::optional(found->second) : std::nullopt});
    }
    Put(key, std::move(value));
}

void Preferences::Put(std::string_view key, std::optional<StoredValue> value) {
    // Looked up first, since an emplace makes a node even for a key that is there already.
    auto known = unsaved.find(key);
    if (known == unsaved.end()) {
        known = unsaved.emplace(key).first;
    }
    const std::string& name = *known;
    // A changed value stays where it was, so only an added or removed entry moves the Keys.
    if (value) {
        if (values.insert_or_assign(name, std::move(*value)).second) {
            Relayout();
        }
    } else if (values.erase(name) > 0) {
        Relayout();
    }
}

void Preferences::Open() {
    try {
        const bool exists = std::filesystem::exists(path);
        if (exists) {
            try {
                Load();
                return;
            } catch (const SaveError& error) {
                // Only damage leads to Restore. Any other trouble leaves the files where they are
                // and goes to the outer handler, as do filesystem errors, which are runtime errors
                // too.
                if (!error.damaged) {
                    throw;
                }
                Log::Warning("{} is damaged: {}", path.string(), error.what());
            }
        }
        Restore(exists);
    } catch (const std::runtime_error& error) {
        ReportFailure(error);
        // Nothing can be written here, but the player can still go on from whatever can be read.
        for (const auto& readable : {path, backupPath}) {
            try {
                values = SaveFile(readable, SaveFile::Access::ReadOnly).Read();
                Relayout();
                return;
            } catch (const SaveError& readError) {
                Log::Debug("{} cannot be read: {}", readable.string(), readError.what());
            }
        }
    }
}

void Preferences::Load() {
    SaveFile opened(path, SaveFile::Access::ReadWrite);
    values = opened.Read();
    Relayout();
    // Set last, so that a failed read leaves no file to write through.
    file = std::move(opened);
}

void Preferences::Restore(bool damaged) {
    std::optional<StoredValues> backup;
    if (std::filesystem::exists(backupPath)) {
        try {
            backup = SaveFile(backupPath, SaveFile::Access::ReadOnly).Read();
        } catch (const SaveError& error) {
            Log::Warning("{} is damaged: {}", backupPath.string(), error.what());
            MoveAside(backupPath);
            damaged = true;
        }
    }
    // Also done when the save is missing, because journals left behind would otherwise lie beside
    // the new file.
    MoveAside(path);
    SaveFile::Create(path, backup.value_or(StoredValues()));
    Load();

    auto& notices = Engine::Service<Notices>();
    // With neither a save nor a backup and no damage, this is a first start and nothing is posted.
    if (backup) {
        notices.Post(fmt::format("Your save was {}. The game goes on from the last good backup.",
                                 damaged ? "damaged and has been set aside" : "missing"));
    } else if (damaged) {
        notices.Post("Your save was damaged and has been set aside. There is no good backup, so a new game begins.");
    }
}

void Preferences::ReportFailure(const std::exception& error) {
    // Only the first failure in a row is told; a Save that succeeds resets the flag.
    if (!std::exchange(failing, true)) {
        Log::Warning("{} cannot be written: {}", path.string(), error.what());
        Engine::Service<Notices>().Post("Your progress cannot be saved: the disk may be full, or the save folder "
                                        "read-only. What was saved before is safe.");
    }
}
