#pragma once

#include "engine/core/Engine.h"
#include "engine/preferences/Preferences.h"
#include "foundation/GameTypes.h"

#include <string>
#include <vector>

namespace Data {

// Makes a save that was edited or half lost into one that can be played to the end. It changes nothing in a save that
// the game wrote itself.
class SaveRepair {
public:
    SaveRepair(const ScriptableInventoryDataFetcher& store, ChapterCollection& chapters,
               PlayerInventoryItemObject& tutorialState);

    // To be called before anything else reads the store.
    void Run();

    // Moves a value that cannot be used to a key of its own, where no later write destroys it, and tells the player.
    static void KeepAside(Preferences& preferences, const std::string& key);

private:
    // Whether the amount had to be changed.
    bool MendAmount(const PlayerInventoryItemObject& item);
    int HighestAmount(const PlayerInventoryItemObject& item) const;
    void MendChapters();
    void GiveWhatTheLessonsGive();
    void MendObjective(MetaObjectiveCollection& objectives);

    Preferences& preferences = Engine::Service<Preferences>();
    std::vector<PlayerInventoryItemObject*> items;
    ChapterCollection& chapters;
    PlayerInventoryItemObject& tutorialState;
};

} // namespace Data
