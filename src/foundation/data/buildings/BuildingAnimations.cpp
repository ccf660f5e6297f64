/*
 * Binds the four clip pointers to their content keys. Each one is optional and starts as null,
 * which its getter hands on to the caller.
 */
#include "foundation/data/buildings/BuildingAnimations.h"

#include "engine/animation/AnimationClip.h"

namespace Data {

void BuildingAnimations::Describe(Fields& fields) {
    fields.Optional("_appearAnimation", _appearAnimation);
    fields.Optional("_idleAnimation", _idleAnimation);
    fields.Optional("_upgradeIdleAnimation", _upgradeIdleAnimation);
    fields.Optional("_upgradeCompleteAnimation", _upgradeCompleteAnimation);
}

} // namespace Data
