/*
 * Tests the debug drawing aids and a die moved by the pointer. Drawing goes into the shared
 * DebugLines, which each drawing test switches on first and then reads back by index, so the order
 * of the lines matters. Volumes are drawn when frames run, whereas the pen adds its lines as soon
 * as it is called.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "foundation/services/authoring/Bezier.h"
#include "foundation/services/authoring/GizmosUtilities.h"
#include "support/EngineTest.h"

#include <span>

namespace {

using AuthoringAidsTest = EngineTest;

TEST_F(AuthoringAidsTest, ACubicCurvePassesItsMiddleAndHoldsAtItsEnd) {
    // At one half the four points weigh 1/8, 3/8, 3/8 and 1/8, which gives x = 1.5 + 0.5 = 2 and y
    // = 1.5 + 1.5 = 3. A value of 2 is past the end and gives the last point.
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
    // The corner lies 1 and not 1.2 from the object at x = 10, so the extents were snapped; the
    // label shows the snapped size as well.
    EXPECT_EQ(DebugLines::Lines().front().from, Vec3(9, -1, -1));
    for (const DebugLines::Line& line : DebugLines::Lines()) {
        EXPECT_FALSE(glm::any(glm::isnan(line.to)));
    }
    EXPECT_EQ(DebugLines::Labels().front().text, "Size: (1.0, 1.0, 1.0)");
}

TEST_F(AuthoringAidsTest, ACircleClosesInItsPlaneAndACurveJoinsItsEnds) {
    DebugLines::SetOn(true);
    const Utility::GizmosUtilities pen;
    pen.DrawBezier({0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}, 2);
    const Vec3 center(5, 1, 0);
    pen.DrawCircleXZ(center, 2);

    const auto& lines = DebugLines::Lines();
    // The curve's two segments come first, so the circle's 63 start at index 2. The last line has
    // to end where that one begins.
    ASSERT_EQ(lines.size(), 2 + 63);
    EXPECT_EQ(lines[0].to, Vec3(2, 3, 0));
    EXPECT_EQ(lines[1].from, lines[0].to);
    EXPECT_EQ(lines[1].to, Vec3(4, 0, 0));
    EXPECT_EQ(lines.back().to, lines[2].from);
    for (const DebugLines::Line& line : std::span(lines).subspan(2)) {
        EXPECT_NEAR(glm::distance(line.to, center), 2, 0.001F);
        EXPECT_NEAR(line.to.y, center.y, 0.001F);
    }
}

TEST_F(AuthoringAidsTest, AMeshVolumeOutlinesItsTrianglesAndAMissingMeshNothing) {
    DebugLines::SetOn(true);
    Spawn(R"(
VolumeVisualizer:
  volumeConfigs:
  - volumes:
    - type: WireMesh
      bounds: {center: [0, 0, 1], extents: 2}
      mesh: {vertices: [[0, 0, 0], [1, 0, 0], [0, 1, 0]], uv: [[0, 0], [1, 0], [0, 1]], triangles: [0, 1, 2]}
    - {type: Mesh})");
    RunFrames();
    const auto& lines = DebugLines::Lines();
    ASSERT_EQ(lines.size(), 3 + 2 * 3 * 3);
    // Each vertex is scaled by the extents and then moved by the center, so (1, 0, 0) becomes (2,
    // 0, 1). The ends run through the second, third and first vertex, which closes the triangle.
    EXPECT_THAT((std::array{lines[0].to, lines[1].to, lines[2].to}),
                testing::ElementsAre(Vec3(2, 0, 1), Vec3(0, 2, 1), Vec3(0, 0, 1)));
}

TEST_F(AuthoringAidsTest, TheTestDieReturnsFromTheGroundAndSinksIntoATarget) {
    // The scene below refers to the Dice layer by name, so the file that lists it is added first.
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
    // Points at a place in the world by projecting it to the screen through the main camera, then
    // runs six seconds so that the die's gradual movement settles within the tolerance.
    const auto pointAt = [&](PointerInput::Kind kind, Vec3 world, Vec3 expected) {
        Input::Queue({kind, Camera::Main()->WorldToScreen(world)});
        RunFor(6);
        EXPECT_LT(glm::distance(Get<Transform>(scene, "Die").Position(), expected), 0.02F);
    };
    using enum PointerInput::Kind;
    // Each step starts from where the last one left the die. The ground is one unit thick around y
    // = -0.5, so its top is at 0: pressing lifts the die to 1 and releasing returns it to 0. Over
    // the target the die is held at 0.5, and letting go there sinks it to -1.
    pointAt(Down, {0, 0, 0}, {0, 1, 0});
    pointAt(Up, {0, 0, 0}, {0, 0, 0});
    pointAt(Down, {0, 0, 0}, {0, 1, 0});
    pointAt(Move, {3, 0, 0}, {3, 0.5, 0});
    pointAt(Up, {3, 0, 0}, {3, -1, 0});
    // The shadow has to have moved along to the target too.
    EXPECT_NEAR(Get<Transform>(scene, "Shadow").Position().x, 3, 0.02F);
}

} // namespace
