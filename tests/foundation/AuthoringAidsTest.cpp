#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "foundation/services/authoring/Bezier.h"
#include "support/EngineTest.h"

namespace {

using AuthoringAidsTest = EngineTest;

TEST_F(AuthoringAidsTest, ACubicCurvePassesItsMiddleAndHoldsAtItsEnd) {
    const auto at = [](float t) { return Utility::Bezier::EvaluateCubic<Vec2>({0, 0}, {0, 4}, {4, 4}, {4, 0}, t); };
    EXPECT_EQ(at(0.5F), Vec2(2, 3));
    EXPECT_EQ(at(2), Vec2(4, 0));
}

TEST_F(AuthoringAidsTest, AVolumeIsOutlinedAroundItsObject) {
    DebugLines::SetOn(true);
    Spawn(R"(
position: [10, 0, 0]
VolumeVisualizer:
  volumeConfigs:
  - {scaleModifier: 2, volumes: [{bounds: {extents: 1.2}, snapBounds: ExtentOnly, drawSize: true}]}
  - {drawMode: EditModeOnly})");
    RunFrames();
    ASSERT_EQ(DebugLines::Lines().size(), 12 + 3 * 3);
    EXPECT_EQ(DebugLines::Lines().front().from, Vec3(9, -1, -1));
    for (const DebugLines::Line& line : DebugLines::Lines()) {
        EXPECT_FALSE(glm::any(glm::isnan(line.to)));
    }
    EXPECT_EQ(DebugLines::Labels().front().text, "Size: (1.0, 1.0, 1.0)");
}

TEST_F(AuthoringAidsTest, TheTestDieReturnsFromTheGroundAndSinksIntoATarget) {
    AddFile("project.yaml", "layers: [Default, Dice]");
    SceneObject& scene = Spawn(R"(
EventSystem: {worldLayers: [Dice]}
children:
- {position: [0, 10, -5], rotation: [60, 0, 0], Camera: {}}
- {name: Ground, position: [0, -0.5, 0], BoxCollider: {size: [50, 1, 50]}}
- {name: Target, position: [3, 0, 0], BoxCollider: {}}
- {name: Shadow}
- name: Die
  layer: Dice
  BoxCollider: {}
  TestDice: {mask: [Default], groundCollider: Ground, allocationColliders: [Target], transformShadow: Shadow,
             positionLerpSpeed: 20, rotationLerpSpeed: 20})");
    const auto pointAt = [&](PointerInput::Kind kind, Vec3 world, Vec3 expected) {
        Input::Queue({kind, Camera::Main()->WorldToScreen(world)});
        RunFor(6);
        EXPECT_LT(glm::distance(Get<Transform>(scene, "Die").Position(), expected), 0.02F);
    };
    using enum PointerInput::Kind;
    pointAt(Down, {0, 0, 0}, {0, 1, 0});
    pointAt(Up, {0, 0, 0}, {0, 0, 0});
    pointAt(Down, {0, 0, 0}, {0, 1, 0});
    pointAt(Move, {3, 0, 0}, {3, 0.5, 0});
    pointAt(Up, {3, 0, 0}, {3, -1, 0});
    EXPECT_NEAR(Get<Transform>(scene, "Shadow").Position().x, 3, 0.02F);
}

} // namespace
