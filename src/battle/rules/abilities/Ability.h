#pragma once

#include "engine/content/DataAsset.h"
#include "engine/content/ObjectTemplate.h"
#include "foundation/GameTypes.h"

#include <memory>

namespace Game::Core::Abilities {

// Turns a turn's dice and its combatant's stats into one result. Abilities are shared, and hold no state of a battle.
class Ability : public DataAsset {
public:
    void Describe(Fields& fields) override;

    const Template<::AbilityUI>& AbilityUI() const { return abilityUI; }
    AudioReference* AbilitySfx() const { return abilitySfx; }

    // Unless an ability says otherwise, that no die missed.
    virtual bool PreconditionsMet(const OverallAbilityResult& overall) const;

    // Unless an ability says otherwise, a plain result of its Value().
    virtual std::shared_ptr<AbilityResult> GetResult(OverallAbilityResult& overall);
    virtual void ApplyResult(OverallAbilityResult& /*overall*/, const AbilityResult& /*abilityResult*/) {}

protected:
    Ability() = default;

    virtual int Value(const OverallAbilityResult& /*overall*/) const { return 0; }

private:
    Template<::AbilityUI> abilityUI;
    AudioReference* abilitySfx = nullptr;
};

// An ability whose value is added to the turn's damage.
class DamageAbility : public Ability {
public:
    void ApplyResult(OverallAbilityResult& overall, const AbilityResult& abilityResult) override;

protected:
    DamageAbility() = default;
};

} // namespace Game::Core::Abilities
