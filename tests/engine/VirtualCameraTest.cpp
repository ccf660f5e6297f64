/*
 * Spawns virtual cameras at different places and reads from the driver's own x which of them it
 * follows and how far it has blended. Blends are linear and last a second, or 60 frames, except
 * the one to CutCamera, which takes no time. Changes are made between frames, and a frame must run
 * before the driver's place reflects them.
 */
#include "engine/camera/CameraDriver.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace {

class VirtualCameraTest : public EngineTest {
protected:
    VirtualCamera& Add(const std::string& name, float x) {
        return Spawn<VirtualCamera>(fmt::format("{{name: {}, position: [{}, 0, 0], VirtualCamera: {{}}}}", name, x));
    }
    float X() const { return driver.GetTransform().Position().x; }

    CameraDriver& driver = Spawn<CameraDriver>("{name: Eye, position: [3, 0, 0], Camera: {}, CameraDriver: {blendTime: "
                                               "1, blendEase: Linear, blends: [{to: CutCamera, time: 0}]}}");
};

TEST_F(VirtualCameraTest, TheOutgoingCameraStaysLiveUntilItsBlendEndsOrIsCut) {
    std::vector<std::string> switches;
    owner.Listen(driver.onCameraActivated, [&](VirtualCamera* to, VirtualCamera* from) {
        switches.push_back((from != nullptr ? from->Name() : "") + ">" + to->Name());
    });
    RunFrames();
    EXPECT_EQ(X(), 3);

    VirtualCamera& first = Add("A", 0);
    RunFrames();
    first.Object().SetActive(false);
    VirtualCamera& second = Add("B", 10);
    // An inactive camera still serves as the start of the blend: halfway from 0 to 10 is 5.
    RunFrames(30);
    EXPECT_NEAR(X(), 5, 1e-3);
    EXPECT_TRUE(first.IsLive() && second.IsLive());
    RunFrames(31);
    EXPECT_FALSE(first.IsLive());

    const VirtualCamera& third = Add("C", 20);
    // Destroying B must not upset the blend that starts from its place: halfway from 10 to 20 is
    // 15.
    second.Object().Destroy();
    RunFrames(30);
    EXPECT_NEAR(X(), 15, 1e-3);
    Add("CutCamera", 50).priority = 11;
    // Priority 11 keeps CutCamera ahead of D, though D comes later.
    Add("D", 0);
    RunFrames();
    EXPECT_EQ(X(), 50);
    EXPECT_FALSE(third.IsLive());
    EXPECT_EQ(VirtualCamera::At(0)->Name(), "CutCamera");
    EXPECT_THAT(switches, testing::ElementsAre(">A", "A>B", "B>C", "C>CutCamera"));
}

TEST_F(VirtualCameraTest, CutsToTheCameraOfAnotherScene) {
    Add("A", 0);
    RunFrames();
    AddFile("scenes/Elsewhere.yaml", "objects: [{name: B, position: [9, 0, 0], VirtualCamera: {}}]");
    LoadScene("Elsewhere");
    // There is no blend here, which would put the driver between 0 and 9.
    EXPECT_EQ(X(), 9);
}

TEST_F(VirtualCameraTest, AGroupJustFitsAtAnyAspect) {
    Spawn(R"(
name: Stage
children:
  - {name: Hero, position: [-9, 0, 1]}
  - {name: Foe, position: [14, 2, -2]}
  - name: View
    rotation: [20, 0, 0]
    TargetGroup: {members: [{target: Hero, radius: 2}, {target: Foe, radius: 2}]}
    VirtualCamera: {group: ., fieldOfView: 30}
)");
    for (const Vec2& size : {Vec2(1024, 768), Vec2(2520, 1080)}) {
        Screen::Resize(size);
        RunFrames();
        const Camera& camera = *driver.GetComponent<Camera>();
        // Hero reaches left to -9 - 2 = -11 and Foe right to 14 + 2 = 16. Each edge must lie
        // inside the picture, within 2.2 percent of its side.
        EXPECT_NEAR(camera.WorldToViewport({-11, 0, 1}).x, 0.011, 0.011);
        EXPECT_NEAR(camera.WorldToViewport({16, 2, -2}).x, 0.989, 0.011);
    }
}

TEST_F(VirtualCameraTest, ShakesAreBoundedAndLeaveNoTrace) {
    Add("A", 0);
    const auto& source = Spawn<ImpulseSource>("{name: Body, ImpulseSource: {maxAmplitude: 0.5}}");
    for (int blow = 0; blow < 5; ++blow) {
        source.GenerateImpulse({-900, 0, 0});
    }
    RunFrames();
    // The bound holds for all five blows together; bounding each alone would allow -2.5.
    EXPECT_NEAR(X(), -0.5, 1e-4);
    RunFor(1);
    // The comparison is exact, so even a tiny remainder of the shake would fail it.
    EXPECT_EQ(X(), 0);
}

} // namespace
