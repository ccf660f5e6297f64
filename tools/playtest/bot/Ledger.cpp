/*
 * Counts what the player owns and compares such counts. Read splits the items into wealth, which
 * has one total however it is held, and progress, which is everything else but Mana. Difference
 * adds up how far two ledgers are apart, and IsBetween asks whether one ledger agrees with either
 * of two others.
 */
#include "playtest/bot/Ledger.h"

#include "engine/content/Content.h"
#include "engine/preferences/Preferences.h"
#include "foundation/data/dice/MetaDie.h"
#include "foundation/data/dice/PlayerDiceArray.h"
#include "foundation/data/inventory/InventoryItems.h"

namespace {

// Gains do not cancel losses: 5 to 3 and 2 to 4 make 4. Both maps need the same names, since at()
// throws for one missing from the second.
int Mismatch(const std::map<std::string, int>& before, const std::map<std::string, int>& after) {
    int total = 0;
    for (const auto& [name, amount] : before) {
        if (const int now = after.at(name); now != amount) {
            Log::Error("{} was {} and is {} after a kill", name, amount, now);
            total += std::abs(now - amount);
        }
    }
    return total;
}

} // namespace

Ledger Ledger::Read() {
    Content& content = Content::Get();
    const Data::MetaDice tray = content.Load<PlayerDiceArray>("items/VillageDice").Items();
    Ledger ledger;
    for (const PlayerInventoryItemObject* item : content.LoadAll<PlayerInventoryItemObject>()) {
        const std::string& name = item->AssetName();
        if (const auto* dice = dynamic_cast<const PlayerInventoryDiceCurrency*>(item)) {
            const auto shown = std::ranges::count(tray, dice->DiceType(), &MetaDie::DiceType);
            // 3 as loot and 2 in the tray read as 5, and still do after one more is laid out.
            ledger.wealth[name] = item->Amount() + static_cast<int>(shown);
        } else if (dynamic_cast<const PlayerInventoryCurrencyObject*>(item) != nullptr) {
            ledger.wealth[name] = item->Amount() + Engine::Service<Preferences>().GetInt("InFlight" + name);
        } else if (name != "Mana") { // Worked out anew at each start.
            ledger.progress[name] = item->Amount();
        }
    }
    return ledger;
}

int Ledger::Difference(const Ledger& other, bool progressToo) const {
    return Mismatch(wealth, other.wealth) + (progressToo ? Mismatch(progress, other.progress) : 0);
}

bool Ledger::IsBetween(const Ledger& before, const Ledger& after) const {
    const auto matches = [this](const Ledger& side, const Ledger& otherSide) {
        // Wealth must equal one side exactly. A timer may come from the other side, but a level
        // may not.
        return wealth == side.wealth && std::ranges::all_of(progress, [&](const auto& entry) {
                   const auto& [name, amount] = entry;
                   const bool standsAlone = name.ends_with("Timer") || name.find("Tutorial") != std::string::npos;
                   return amount == side.progress.at(name) || (standsAlone && amount == otherSide.progress.at(name));
               });
    };
    // Tried both ways, as either ledger can be the one that the wealth agrees with.
    return matches(before, after) || matches(after, before);
}
