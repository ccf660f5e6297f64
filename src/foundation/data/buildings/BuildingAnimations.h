#pragma once

#include "engine/content/Fields.h"
#include "foundation/GameTypes.h"

namespace Data {

// The clips that one building plays in place of the shared animator's defaults.
class BuildingAnimations {
public:
    void Describe(Fields& fields);

    const AnimationClip* AppearAnimation() const { return _appearAnimation; }
    const AnimationClip* IdleAnimation() const { return _idleAnimation; }
    const AnimationClip* UpgradeIdleAnimation() const { return _upgradeIdleAnimation; }
    const AnimationClip* UpgradeCompleteAnimation() const { return _upgradeCompleteAnimation; }

private:
    const AnimationClip* _appearAnimation = nullptr;
    const AnimationClip* _idleAnimation = nullptr;
    const AnimationClip* _upgradeIdleAnimation = nullptr;
    const AnimationClip* _upgradeCompleteAnimation = nullptr;
};

} // namespace Data
