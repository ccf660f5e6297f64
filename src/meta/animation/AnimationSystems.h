/*
 * Two animation systems share one pattern: Init installs an override controller and sets _hasInit,
 * and PlayAnimation fires the trigger for a given value. Building clips come from the caller of
 * Init, so HasInit lets that caller skip a second setup.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "foundation/GameTypes.h"
#include "foundation/services/utility/AnimationSystemBase.h"

// Animates a building with its own clips, on the controller that all buildings share.
class BuildingAnimationSystem : public AnimationSystemBase {
public:
    // The values index the trigger table in the source file, so UpgradeIdle, 2, fires
    // StartUpgrade; reordering them changes what is played.
    enum class BuildingAnimationState { Idle, Appear, UpgradeIdle, CompleteUpgrade };

    void Describe(Fields& fields) override;
    void VerifyAllAnimatorParameters() override;
    void VerifyAllDefaultClips() override;

    bool HasInit() const { return _hasInit; }
    void Init(const BuildingAnimations& animations);
    void PlayAnimation(BuildingAnimationState state);

private:
    Ref<Animator> _buildingAnimator;
    std::shared_ptr<AnimatorOverrideController> _overrideController;
    const BuildingAnimations* _buildingAnimations = nullptr;
    bool _hasInit = false;
};

// Brings a speaker's portrait on and off.
class UIAvatarAnimationSystem : public AnimationSystemBase {
public:
    enum class UIAvatarAnimations { Show, Hide, Idle };

    void Describe(Fields& fields) override;
    void VerifyAllAnimatorParameters() override;
    // No default clips are replaced here, so there are none to verify.
    void VerifyAllDefaultClips() override {}

    void Init();
    void PlayAnimation(UIAvatarAnimations animation);
    bool IsHideOrShowAnimationStatePlaying() const;

private:
    void OnCreate() override;

    Ref<Animator> _animator;
    std::shared_ptr<AnimatorOverrideController> _animatorOverrideController;
    bool _hasInit = false;
};
