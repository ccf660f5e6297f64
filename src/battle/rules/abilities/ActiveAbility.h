#pragma once

#include "foundation/GameTypes.h"

#include <memory>
#include <vector>

namespace Game::Core::Abilities {

// One ability in the hands of one combatant.
class ActiveAbility {
public:
    explicit ActiveAbility(::Ability& ability) : ability(&ability) {}
    virtual ~ActiveAbility() = default;

    ::Ability* Ability() const { return ability; }
    virtual std::shared_ptr<AbilityResult> GetResult(OverallAbilityResult& overall) const;

private:
    ::Ability* ability;
};

// A group of abilities that can grow during a run, as when a village adds a die.
class ActiveCompositeAbility : public ActiveAbility {
public:
    explicit ActiveCompositeAbility(::CompositeAbility& composite);

    ::CompositeAbility* CompositeAbility() const { return composite; }
    std::vector<ActiveAbility>& ActiveSubAbilities() { return activeSubAbilities; }
    std::shared_ptr<AbilityResult> GetResult(OverallAbilityResult& overall) const override;

private:
    ::CompositeAbility* composite;
    std::vector<ActiveAbility> activeSubAbilities;
};

} // namespace Game::Core::Abilities
