#pragma once

#include "battle/rules/abilities/Ability.h"
#include "foundation/GameTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::Core::Abilities {

// A group of abilities that is shown as one, such as a weapon's dice. Its members' own preconditions are not asked.
class CompositeAbility : public Ability {
public:
    void Describe(Fields& fields) override;

    const std::string& Title() const { return title; }
    const std::vector<Ability*>& Abilities() const { return abilities; }
    void OnValidate(Validation& validation) override;

    // The members and their members in turn, each once.
    std::vector<const Ability*> Descendants() const;

    std::shared_ptr<AbilityResult> GetResult(OverallAbilityResult& overall) override;
    void ApplyResult(OverallAbilityResult& overall, const AbilityResult& abilityResult) override;

    // As GetResult(), with the dice not rolled.
    std::shared_ptr<CompositeAbilityResult> GetPreResult(OverallAbilityResult& overall);

private:
    std::string title;
    std::vector<Ability*> abilities;
};

} // namespace Game::Core::Abilities
