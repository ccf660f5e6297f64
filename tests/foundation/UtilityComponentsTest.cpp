#include "engine/core/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Label.h"
#include "foundation/services/audio/AudioListenerFollow.h"
#include "support/EngineTest.h"

namespace {

using UtilityComponentsTest = EngineTest;

TEST_F(UtilityComponentsTest, ACopyKeepsUpWithItsLabel) {
    SceneObject& canvas = Spawn(R"({name: Canvas, rect: stretch, Canvas: {}, children: [
        {name: Source, Label: {text: First}}, {name: Copy, Label: {}, CopyText: {target: Source}}]})");
    EXPECT_EQ(Get<Label>(canvas, "Copy").Text(), "First");
    Get<Label>(canvas, "Source").SetText("Second");
    EXPECT_EQ(Get<Label>(canvas, "Copy").Text(), "Second");
}

TEST_F(UtilityComponentsTest, TheSafeAreaKeepsClearOfANotchOnWhicheverSideItIs) {
    SceneObject& canvas =
        Spawn("{name: Canvas, rect: stretch, Canvas: {}, children: [{name: Safe, SafeAreaAdjustment: {}}]}");
    const RectTransform& safe = *canvas.GetTransform().Find("Safe")->AsRect();
    for (const Insets notch : {Insets{.left = 120}, Insets{.right = 120}}) {
        Screen::Resize({1920, 1080}, notch);
        RunFrames();
        EXPECT_NEAR(safe.Size().x, 1800, 0.1F);
        EXPECT_NEAR(safe.Position().x, notch.left + 900, 0.1F);
    }
}

TEST_F(UtilityComponentsTest, TheListenerGoesWithItsTargetAndStaysWhereThatWasLost) {
    auto& ears = Spawn<Audio::AudioListenerFollow>("{name: Ears, AudioListenerFollow: {}}");
    SceneObject& target = Spawn("{name: Target, position: [1, 2, 3]}");
    ears.SetTarget(&target.GetTransform());
    EXPECT_EQ(ears.GetTransform().Position(), Vec3(1, 2, 3));
    target.GetTransform().SetPosition({4, 5, 6});
    RunFrames();
    target.Destroy();
    RunFrames(2);
    EXPECT_EQ(ears.GetTransform().Position(), Vec3(4, 5, 6));
}

} // namespace
