/*
 * Holds the village dice in memory after one load and writes the whole list back whenever a die
 * changes. Watch is the single place that replaces the list, and it renews the subscriptions with
 * it. A spent die leaves through Drop, which goes by way of SetItems back to Watch.
 */
#include "foundation/data/dice/RuntimeDiceArray.h"

#include "foundation/data/dice/MetaDie.h"

namespace Data {

const MetaDice& RuntimeDiceArray::Items() {
    if (!loaded) {
        Watch(diceArray->Items());
    }
    return currentDice;
}

void RuntimeDiceArray::SetItems(MetaDice dice) {
    Watch(std::move(dice));
    diceArray->SetItems(currentDice);
}

void RuntimeDiceArray::Watch(MetaDice dice) {
    subscriptions.clear();
    currentDice = std::move(dice);
    loaded = true;
    for (const auto& die : currentDice) {
        subscriptions.push_back(die->onDataChanged.Subscribe([this] { diceArray->SetItems(currentDice); }));
        subscriptions.push_back(die->onExpended.Subscribe([this](const MetaDie& spent) { Drop(spent); }));
    }
}

void RuntimeDiceArray::Drop(const MetaDie& spent) {
    MetaDice rest = currentDice;
    // Compared by address, so another die with the same type and value stays.
    std::erase_if(rest, [&spent](const auto& die) { return die.get() == &spent; });
    SetItems(std::move(rest));
}

} // namespace Data
