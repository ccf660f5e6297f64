/*
 * Runs the animation systems of buildings and of a portrait against animators whose controllers
 * are written inline. The building test lets two definitions share one controller and checks that
 * each body moves in its own way, then initialises a building that has no animator.
 */
#include "meta/animation/AnimationSystems.h"

#include "foundation/data/buildings/ScriptableBuilding.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace {

using AnimationSystemsTest = EngineTest;

TEST_F(AnimationSystemsTest, BuildingsOnOneControllerPlayTheirOwnClipsEvenIfItLacksATrigger) {
    // The controller has no CompleteUpgrade trigger, so each Init must report exactly one error
    // that names it and still leave the building able to play.
    AddFile("data/flawed.yaml", R"(
type: AnimatorController
parameters: {Idle: Trigger, Appear: Trigger, StartUpgrade: Trigger}
states: {A: {clip: village/DefaultBuildingIdle}, B: {clip: village/DefaultBuildingAppear},
         C: {clip: village/DefaultBuildingUpgradeIdle}, D: {clip: village/DefaultBuildingUpgradeComplete}}
)");
    const auto body = [this](const std::string& id) {
        SceneObject& building = Spawn("{template: village/building, Building: ~, Animator: {controller: flawed}}");
        Get<BuildingAnimationSystem>(building, ".")
            .Init(Content::Get().Load<ScriptableBuilding>(id).BuildingAnimations());
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("CompleteUpgrade")));
        return &Get<Transform>(building, "Art/Built/Body");
    };
    const Transform* castle = body("buildings/Castle");
    const Transform* tower = body("buildings/WizardTower");
    RunFor(1.5F);
    // Both bodies use the same controller, so a difference between them can only come from the
    // clips given to Init: the castle has grown taller, while the tower keeps its height and
    // differs in rotation.
    EXPECT_GT(castle->LocalScale().y, 1);
    EXPECT_EQ(tower->LocalScale().y, 1);
    EXPECT_NE(tower->LocalRotation(), castle->LocalRotation());

    auto& bare = Spawn<BuildingAnimationSystem>("{name: Shed, BuildingAnimationSystem: {}}");
    bare.Init(Content::Get().Load<ScriptableBuilding>("buildings/Castle").BuildingAnimations());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(
                                  testing::HasSubstr("The building named Shed does not have an animator referenced")));
    EXPECT_FALSE(bare.HasInit());
    // Init was refused, so this request has nothing to play; it must return without throwing.
    bare.PlayAnimation(BuildingAnimationSystem::BuildingAnimationState::Appear);
}

TEST_F(AnimationSystemsTest, APortraitIsBusyOnlyWhileItComesOrGoes) {
    auto& avatar = Spawn<UIAvatarAnimationSystem>(R"(
Animator:
  controller:
    parameters: {Show: Trigger, Hide: Trigger, Idle: Trigger}
    states: {Rest: {}, ShowState: {}, HideState: {}}
    any: [{to: ShowState, when: Show}, {to: HideState, when: Hide}, {to: Rest, when: Idle}]
UIAvatarAnimationSystem: {_animator: .}
)");
    using enum UIAvatarAnimationSystem::UIAvatarAnimations;
    // Idle comes between the other two, so the busy state is seen to end as well as to begin. The
    // frames run after each request let the trigger take the animator to its new state.
    for (const auto animation : {Show, Idle, Hide}) {
        avatar.PlayAnimation(animation);
        RunFrames();
        EXPECT_EQ(avatar.IsHideOrShowAnimationStatePlaying(), animation != Idle);
    }
}

} // namespace
