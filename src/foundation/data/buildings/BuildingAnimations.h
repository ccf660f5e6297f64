#pragma once

#include "engine/content/Fields.h"
#include "foundation/GameTypes.h"

namespace Data {

// The clips that one building plays in place of the shared animator's defaults.
class BuildingAnimations {
public:
    void Describe(Fields& fields);

    const AnimationClip* AppearAnimation() const { return appearAnimation; }
    const AnimationClip* IdleAnimation() const { return idleAnimation; }
    const AnimationClip* UpgradeIdleAnimation() const { return upgradeIdleAnimation; }
    const AnimationClip* UpgradeCompleteAnimation() const { return upgradeCompleteAnimation; }

private:
    const AnimationClip* appearAnimation = nullptr;
    const AnimationClip* idleAnimation = nullptr;
    const AnimationClip* upgradeIdleAnimation = nullptr;
    const AnimationClip* upgradeCompleteAnimation = nullptr;
};

} // namespace Data
