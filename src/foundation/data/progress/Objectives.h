#pragma once

#include "engine/content/DataAsset.h"
#include "foundation/GameTypes.h"
#include "foundation/data/inventory/PlayerInventoryItemObject.h"

#include <string>
#include <vector>

namespace Data {

// A goal in the village, which is met when an item reaches an amount.
class Objective : public DataAsset {
public:
    void Describe(Fields& fields) override;

    const std::string& Description() const { return description; }
    PlayerInventoryItemObject* ItemObject() const { return itemObject; }
    int Amount() const { return amount; }
    const std::vector<ScriptableMetaGuide*>& GrandCompletion() const { return grandCompletion; }
    bool Complete() const { return itemObject->Amount() >= amount; }

private:
    std::string description;
    PlayerInventoryItemObject* itemObject = nullptr;
    int amount = 0;
    std::vector<ScriptableMetaGuide*> grandCompletion; // The guides that follow its fanfare.
};

// The objectives in order. Its own amount is the index of the current one.
class MetaObjectiveCollection : public PlayerInventoryItemObject {
public:
    void Describe(Fields& fields) override;

    const std::vector<Objective*>& Objectives() const { return objectives; }

    // Null when all are done, or none is targeted.
    Objective* CurrentObjective() const;
    void SetObjectiveTarget(const Objective* objective);

private:
    std::vector<Objective*> objectives;
};

} // namespace Data
