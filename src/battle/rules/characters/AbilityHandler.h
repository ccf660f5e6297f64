#pragma once

#include "battle/rules/abilities/ActiveAbility.h"
#include "foundation/GameTypes.h"

#include <memory>
#include <vector>

namespace Game::Core {

// A combatant's abilities, in the order that their results are built and applied.
class AbilityHandler {
public:
    AbilityHandler() = default;
    explicit AbilityHandler(const std::vector<Ability*>& authored);

    const std::vector<std::unique_ptr<ActiveAbility>>& Abilities() const { return abilities; }

private:
    std::vector<std::unique_ptr<ActiveAbility>> abilities;
};

} // namespace Game::Core
