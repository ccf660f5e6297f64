/*
 * Wraps authored abilities in their active counterparts, keeping their order.
 */
#include "battle/rules/characters/AbilityHandler.h"

#include "battle/rules/abilities/Ability.h"
#include "battle/rules/abilities/CompositeAbility.h"

namespace Game::Core {

AbilityHandler::AbilityHandler(const std::vector<Ability*>& authored) {
    for (Ability* ability : authored) {
        // Composites are tested first, because they are abilities too and would otherwise be
        // wrapped as plain ones. Null entries fail both tests and are skipped.
        if (auto* composite = dynamic_cast<CompositeAbility*>(ability)) {
            abilities.push_back(std::make_unique<ActiveCompositeAbility>(*composite));
        } else if (ability != nullptr) {
            abilities.push_back(std::make_unique<ActiveAbility>(*ability));
        }
    }
}

} // namespace Game::Core
