#include "foundation/data/buildings/BuildingAnimations.h"

#include "engine/animation/AnimationClip.h"

namespace Data {

void BuildingAnimations::Describe(Fields& fields) {
    fields.Optional("_appearAnimation", appearAnimation);
    fields.Optional("_idleAnimation", idleAnimation);
    fields.Optional("_upgradeIdleAnimation", upgradeIdleAnimation);
    fields.Optional("_upgradeCompleteAnimation", upgradeCompleteAnimation);
}

} // namespace Data
