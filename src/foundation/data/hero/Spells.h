#pragma once

#include "foundation/GameTypes.h"
#include "foundation/data/buildings/UpgradeRequirement.h"
#include "foundation/data/inventory/PlayerInventoryItemObject.h"

#include <memory>

namespace Data::Inventory {

// How long a used power stays on cooldown.
enum class EScope { Unlimited, Turn, Battle, Game };

// A spell of the spell book. Its own amount says whether it is equipped.
class SpellInventoryItemObjectBase : public PlayerInventoryItemObject {
public:
    void Describe(Fields& fields) override;

    int MageTowerLevel() const { return mageTowerLevel; }
    PlayerInventoryItemObject* UnlockBit() const { return unlockBit; }
    const UpgradeRequirement& UnlockCost() const { return unlockCost; }

    bool IsUnlocked() const { return unlockBit->Amount() > 0; }
    void SetIsUnlocked(bool value) { unlockBit->SetAmount(value ? 1 : 0); }
    bool IsActive() const { return Amount() > 0; }
    void SetIsActive(bool value) { SetAmount(value ? 1 : 0); }

private:
    int mageTowerLevel = 0;
    PlayerInventoryItemObject* unlockBit = nullptr;
    UpgradeRequirement unlockCost;
};

// A power that is used in battle, for mana.
class ActiveSpellInventoryItemObject : public SpellInventoryItemObjectBase {
public:
    void Describe(Fields& fields) override;

    ::Ability* Ability() const { return ability; }
    int Cost() const { return cost; }
    EScope Scope() const { return scope; }

    std::shared_ptr<PowerAbilityResult> GetResult(OverallAbilityResult& overall);

private:
    ::Ability* ability = nullptr;
    int cost = 0;
    EScope scope = EScope::Unlimited;
};

// A spell that works for as long as it is equipped.
class PassiveSpellInventoryItemObject : public SpellInventoryItemObjectBase {
public:
    void Describe(Fields& fields) override;

    PassiveEffect* Passive() const { return passive; }

private:
    PassiveEffect* passive = nullptr;
};

} // namespace Data::Inventory
