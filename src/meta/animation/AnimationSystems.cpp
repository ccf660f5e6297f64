/*
 * Drives animators by trigger names looked up from enumeration values. Each system first puts an
 * override controller over the animator's own, verifies the expected triggers and marks itself
 * initialised. A building is set up from outside with its own clips, which replace the default
 * ones by name; an avatar sets itself up on creation if that has not been done.
 */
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
    fields.Optional("_buildingAnimator", _buildingAnimator);
}

void BuildingAnimationSystem::VerifyAllAnimatorParameters() {
    for (const char* trigger : BuildingTriggers) {
        VerifyParameterInAnimator(*_buildingAnimator, trigger);
    }
}

void BuildingAnimationSystem::VerifyAllDefaultClips() {
    for (const char* clip : {AppearClip, IdleClip, UpgradeIdleClip, UpgradeCompleteClip}) {
        VerifyClipInAnimator(*_buildingAnimator, clip);
    }
}

void BuildingAnimationSystem::Init(const BuildingAnimations& animations) {
    // Without an animator _hasInit stays false, and PlayAnimation does nothing.
    if (!_buildingAnimator) {
        Log::Error("The building named {} does not have an animator referenced (click for context)", Object().Name());
        return;
    }
    // Made for this building alone, so that its clips do not change the shared controller for the
    // others.
    _overrideController = std::make_shared<AnimatorOverrideController>(_buildingAnimator->Controller());
    _buildingAnimator->SetOverrideController(_overrideController);
    VerifyAllAnimatorParameters();
    VerifyAllDefaultClips();
    _buildingAnimations = &animations;
    // Replaces clips by the default's name; the states and triggers stay, so the same trigger
    // plays each building's own clip.
    _overrideController->Override(AppearClip, _buildingAnimations->AppearAnimation());
    _overrideController->Override(IdleClip, _buildingAnimations->IdleAnimation());
    _overrideController->Override(UpgradeIdleClip, _buildingAnimations->UpgradeIdleAnimation());
    _overrideController->Override(UpgradeCompleteClip, _buildingAnimations->UpgradeCompleteAnimation());
    _hasInit = true;
}

void BuildingAnimationSystem::PlayAnimation(BuildingAnimationState state) {
    // A value past the table is ignored: there are four triggers, so 3 fires CompleteUpgrade and 4
    // nothing.
    if (const auto index = static_cast<std::size_t>(state); _buildingAnimator && index < BuildingTriggers.size()) {
        _buildingAnimator->SetTrigger(BuildingTriggers[index]);
    }
}

void UIAvatarAnimationSystem::Describe(Fields& fields) {
    fields.Required("_animator", _animator);
}

void UIAvatarAnimationSystem::VerifyAllAnimatorParameters() {
    for (const char* trigger : AvatarTriggers) {
        VerifyParameterInAnimator(*_animator, trigger);
    }
}

void UIAvatarAnimationSystem::Init() {
    _animatorOverrideController = std::make_shared<AnimatorOverrideController>(_animator->Controller());
    _animator->SetOverrideController(_animatorOverrideController);
    VerifyAllAnimatorParameters();
    _hasInit = true;
}

void UIAvatarAnimationSystem::PlayAnimation(UIAvatarAnimations animation) {
    // Unlike the building's, this lookup throws std::out_of_range for a value beyond the three
    // triggers.
    _animator->SetTrigger(AvatarTriggers.at(static_cast<std::size_t>(animation)));
}

bool UIAvatarAnimationSystem::IsHideOrShowAnimationStatePlaying() const {
    const std::string_view state = _animator->CurrentState();
    // These are names of states, not of triggers, and must match those in the controller.
    return state == "ShowState" || state == "HideState";
}

void UIAvatarAnimationSystem::OnCreate() {
    // An earlier Init from outside is kept; a second would put another override controller over
    // the first.
    if (!_hasInit) {
        Init();
    }
}
