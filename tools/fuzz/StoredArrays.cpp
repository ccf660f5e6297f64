/*
 * Stores the input as a saved array of dice, reads it, and aborts if writing the dice back changes
 * how many there are.
 */
#include "engine/preferences/Preferences.h"
#include "foundation/data/dice/MetaDie.h"
#include "foundation/data/dice/PlayerDiceArray.h"
#include "foundation/data/inventory/ScriptableInventoryDataFetcher.h"
#include "fuzz/FuzzEngine.h"

void Fuzz(std::string_view input) {
    static const FuzzEngine fuzz;
    fuzz.content.Load<ScriptableInventoryDataFetcher>("stores/project").InitializeDataFetcher();
    auto& array = fuzz.content.Load<PlayerDiceArray>("items/VillageDice");
    auto& preferences = Engine::Service<Preferences>();
    // The engine outlives each input, so older keys are cleared first. The key is copied because
    // deleting removes the entry that holds it.
    while (!preferences.All().empty()) {
        preferences.Delete(std::string(preferences.All().begin()->first));
    }
    preferences.SetString(array.AssetName(), input);

    const Data::MetaDice dice = array.Items();
    for (const auto& die : dice) {
        die->DiceFaceValue();
    }
    array.SetItems(dice);
    if (array.Items().size() != dice.size()) {
        std::abort();
    }
}
