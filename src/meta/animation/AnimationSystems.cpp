#include "meta/animation/AnimationSystems.h"

#include "engine/animation/AnimatorOverrideController.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "foundation/data/buildings/BuildingAnimations.h"

#include <array>

namespace {

// The triggers are in the order of their enumerations.
constexpr std::array BuildingTriggers{"Idle", "Appear", "StartUpgrade", "CompleteUpgrade"};
constexpr std::array AvatarTriggers{"Show", "Hide", "Idle"};

constexpr const char* AppearClip = "DefaultBuildingAppear";
constexpr const char* IdleClip = "DefaultBuildingIdle";
constexpr const char* UpgradeIdleClip = "DefaultBuildingUpgradeIdle";
constexpr const char* UpgradeCompleteClip = "DefaultBuildingUpgradeComplete";

} // namespace

void BuildingAnimationSystem::Describe(Fields& fields) {
    fields.Optional("buildingAnimator", buildingAnimator);
}

void BuildingAnimationSystem::VerifyAllAnimatorParameters() {
    for (const char* trigger : BuildingTriggers) {
        VerifyParameterInAnimator(*buildingAnimator, trigger);
    }
}

void BuildingAnimationSystem::VerifyAllDefaultClips() {
    for (const char* clip : {AppearClip, IdleClip, UpgradeIdleClip, UpgradeCompleteClip}) {
        VerifyClipInAnimator(*buildingAnimator, clip);
    }
}

void BuildingAnimationSystem::Init(const BuildingAnimations& animations) {
    if (!buildingAnimator) {
        Log::Error("The building named {} does not have an animator referenced (click for context)", Object().Name());
        return;
    }
    const auto overrides = std::make_shared<AnimatorOverrideController>(buildingAnimator->Controller());
    buildingAnimator->SetOverrideController(overrides);
    VerifyAllAnimatorParameters();
    VerifyAllDefaultClips();
    overrides->Override(AppearClip, animations.AppearAnimation());
    overrides->Override(IdleClip, animations.IdleAnimation());
    overrides->Override(UpgradeIdleClip, animations.UpgradeIdleAnimation());
    overrides->Override(UpgradeCompleteClip, animations.UpgradeCompleteAnimation());
    hasInit = true;
}

void BuildingAnimationSystem::PlayAnimation(BuildingAnimationState state) {
    if (const auto index = static_cast<std::size_t>(state); buildingAnimator && index < BuildingTriggers.size()) {
        buildingAnimator->SetTrigger(BuildingTriggers[index]);
    }
}

void UIAvatarAnimationSystem::Describe(Fields& fields) {
    fields.Required("animator", animator);
}

void UIAvatarAnimationSystem::VerifyAllAnimatorParameters() {
    for (const char* trigger : AvatarTriggers) {
        VerifyParameterInAnimator(*animator, trigger);
    }
}

void UIAvatarAnimationSystem::Init() {
    animator->SetOverrideController(std::make_shared<AnimatorOverrideController>(animator->Controller()));
    VerifyAllAnimatorParameters();
    hasInit = true;
}

void UIAvatarAnimationSystem::PlayAnimation(UIAvatarAnimations animation) {
    animator->SetTrigger(AvatarTriggers.at(static_cast<std::size_t>(animation)));
}

bool UIAvatarAnimationSystem::IsHideOrShowAnimationStatePlaying() const {
    const std::string_view state = animator->CurrentState();
    return state == "ShowState" || state == "HideState";
}

void UIAvatarAnimationSystem::OnCreate() {
    if (!hasInit) {
        Init();
    }
}
