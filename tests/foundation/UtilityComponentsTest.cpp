/*
 * Exercises small helpers of the foundation layer: random draws, a clock for time spent away,
 * ancestry of transforms, checks on animators, a label that mirrors another, an inset for screen
 * notches and a listener that follows a target. Components are made from inline YAML or with
 * SceneObject::Create, then driven by engine events, direct calls or RunFrames, and read back
 * through their public state. The animator checks are called through a small subclass, and their
 * messages are read from the errors and log lines that the fixture collects.
 */
#include "engine/core/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Label.h"
#include "foundation/services/FocusHelper.h"
#include "foundation/services/RandomDraws.h"
#include "foundation/services/audio/AudioListenerFollow.h"
#include "foundation/services/utility/AnimationSystemBase.h"
#include "foundation/services/utility/TransformUtility.h"
#include "support/EngineTest.h"

namespace {

using UtilityComponentsTest = EngineTest;

// Checks the names that it is given against the animators below it.
class AnimatorNames : public AnimationSystemBase {
public:
    // These overrides check nothing themselves. The using-declarations below make the two
    // inherited checks public here, so that a test can call them one at a time.
    void VerifyAllAnimatorParameters() override {}
    void VerifyAllDefaultClips() override {}

    using AnimationSystemBase::VerifyClipInAnimator;
    using AnimationSystemBase::VerifyParameterInAnimator;
};

TEST_F(UtilityComponentsTest, RandomDrawsKeepToTheirRangesAndSayWhenThereIsNothingToDraw) {
    // The fixed seed gives the same sequence on each run, so the sets collected below cannot miss
    // a value by chance on one run and find it on the next.
    Random random(7);
    std::set<int> others;
    std::set<int> fromOneToSix;
    for (int i = 0; i < 600; ++i) {
        // The 6 is an exclusive upper bound and the 2 is the value left out, so 600 rounds must
        // turn up 0, 1, 3, 4 and 5 and nothing else.
        others.insert(Utility::RndExcept(random, 6, 2));
        // The range is half open: (1, 7) yields 1 to 6.
        fromOneToSix.insert(Utility::Rnd(random, Vec2Int(1, 7)));
        std::vector<int> three = Utility::Rnd(random, 5, 3);
        // A set drops duplicates, so a size of 3 shows that the three draws were distinct.
        EXPECT_EQ(std::set(three.begin(), three.end()).size(), 3U);
        EXPECT_TRUE(std::ranges::all_of(three, [](int value) { return value >= 0 && value < 5; }));
        // With 0, 1 and 3 barred, 2 is the one value left below 4, whatever the generator yields.
        EXPECT_EQ(Utility::RndExcept(random, 4, std::vector{0, 1, 3}), 2);
    }
    EXPECT_EQ(others, (std::set{0, 1, 3, 4, 5}));
    EXPECT_EQ(fromOneToSix, (std::set{1, 2, 3, 4, 5, 6}));
    // Asking for five distinct values out of three gives all three instead of failing. They are
    // sorted because the draw promises no order.
    std::vector<int> all = Utility::Rnd(random, 3, 5);
    std::ranges::sort(all);
    EXPECT_EQ(all, (std::vector{0, 1, 2}));

    std::vector<int> empty;
    // Barring both values below 2 leaves nothing to draw, which is the same error as drawing from
    // an empty list.
    EXPECT_THROW(Utility::RndExcept(random, 2, std::vector{0, 1}), std::out_of_range);
    EXPECT_THROW(Utility::RandomItem(random, empty), std::out_of_range);
    EXPECT_THROW(Utility::RemoveRandom(random, empty), std::out_of_range);
}

TEST_F(UtilityComponentsTest, TheTimeAwayIsMeasuredFromTheLastLeaving) {
    auto& focus = SceneObject::Create("Focus", Project().Root()).AddComponent<Utility::FocusHelper>();
    std::vector<TimeSpan> away;
    owner.Listen(focus.OnApplicationEntered, [&away](TimeSpan span) { away.push_back(span); });
    Engine& engine = Engine::Current();
    engine.onFocusChanged.Raise(true);
    engine.onPauseChanged.Raise(true);
    // The fixture's clock is moved by hand while the game is paused, so the span can be compared
    // exactly.
    wallClock += std::chrono::seconds(90);
    engine.onPauseChanged.Raise(false);
    EXPECT_EQ(focus.ExitTimeSpan(), std::chrono::seconds(90));
    focus.ResetExitTime();
    // The 90 seconds between the two pause events may show up in one span only; the other two
    // reports carry zero.
    EXPECT_THAT(away, testing::ElementsAre(TimeSpan(0), std::chrono::seconds(90), TimeSpan(0)));
}

// The first argument is the possible descendant, the second the possible ancestor. Depth does not
// matter, so Bottom descends from Top by way of Middle, but a transform is not its own descendant.
TEST_F(UtilityComponentsTest, OnlyATransformBelowAnotherDescendsFromIt) {
    SceneObject& top = Spawn("{name: Top, children: [{name: Middle, children: [{name: Bottom}]}]}");
    const Transform& middle = *top.GetTransform().Find("Middle");
    const Transform& bottom = *top.GetTransform().Find("Middle/Bottom");
    using Utility::TransformUtility::IsDescendentOf;
    EXPECT_TRUE(IsDescendentOf(bottom, top.GetTransform()));
    EXPECT_TRUE(IsDescendentOf(bottom, middle));
    EXPECT_FALSE(IsDescendentOf(middle, bottom));
    EXPECT_FALSE(IsDescendentOf(middle, middle));
    EXPECT_FALSE(IsDescendentOf(top.GetTransform(), middle));
}

TEST_F(UtilityComponentsTest, AnAnimatorThatLacksANameSaysWhatAndWhere) {
    AddTypes<AnimatorNames>();
    // Each child lacks something different: Bare has no controller, Empty has a controller without
    // parameters, and Door has a single parameter, Open.
    auto& names = Spawn<AnimatorNames>(R"({name: Names, AnimatorNames: {}, children: [
        {name: Bare, Animator: {}},
        {name: Empty, Animator: {controller: {states: {Only: {clip: {tracks: {}}}}}}},
        {name: Door, Animator: {controller: {parameters: {Open: Bool}, states: {Shut: {clip: {tracks: {}}}}}}}]})");
    const auto animator = [&](const char* path) -> Animator& { return Get<Animator>(names.Object(), path); };
    EXPECT_TRUE(names.VerifyParameterInAnimator(animator("Door"), "Open"));
    EXPECT_FALSE(names.VerifyParameterInAnimator(animator("Door"), "Closed"));
    EXPECT_FALSE(names.VerifyParameterInAnimator(animator("Bare"), "Open"));
    EXPECT_FALSE(names.VerifyClipInAnimator(animator("Bare"), "Wave"));
    // The messages must come in the order of the calls above, and the successful check of Open on
    // Door must not have added one.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(
                    "Could not find parameter named Closed in the animator attached to Door (click for context)",
                    "Could not find parameter named Open since the referenced animator of Bare does not have an "
                    "AnimationRuntimeController (click for context)",
                    "Could not find animation clip named Wave since the referenced animator of Bare does not have an "
                    "AnimationRuntimeController (click for context)"));
    // Missing parameters also give false, but this message is looked for among the log lines and
    // not among the errors.
    EXPECT_FALSE(names.VerifyParameterInAnimator(animator("Empty"), "Open"));
    EXPECT_THAT(logLines, testing::Contains("Could not verify parameter with name Open since the referenced animator "
                                            "on Empty does not contain any parameters (click for context"));
}

TEST_F(UtilityComponentsTest, ACopyKeepsUpWithItsLabel) {
    SceneObject& canvas = Spawn(R"({name: Canvas, rect: stretch, Canvas: {}, children: [
        {name: Source, Label: {text: First}}, {name: Copy, Label: {}, CopyText: {target: Source}}]})");
    EXPECT_EQ(Get<Label>(canvas, "Copy").Text(), "First");
    // No frame is run between this and the check, so the copy has to change along with its source
    // and not at a later update.
    Get<Label>(canvas, "Source").SetText("Second");
    EXPECT_EQ(Get<Label>(canvas, "Copy").Text(), "Second");
}

TEST_F(UtilityComponentsTest, TheSafeAreaKeepsClearOfANotchOnWhicheverSideItIs) {
    SceneObject& canvas =
        Spawn("{name: Canvas, rect: stretch, Canvas: {}, children: [{name: Safe, SafeAreaAdjustment: {}}]}");
    const RectTransform& safe = *canvas.GetTransform().Find("Safe")->AsRect();
    for (const Insets notch : {Insets{.left = 120}, Insets{.right = 120}}) {
        Screen::Resize({1920, 1080}, notch);
        // The size is read after frames have run, so the adjustment need not happen within Resize
        // itself.
        RunFrames();
        EXPECT_NEAR(safe.Size().x, 1800, 0.1F);
        // A notch of 120 leaves 1800 of the 1920, and the expected position is the middle of what
        // is left: 120 + 900 = 1020 with the notch on the left, 0 + 900 = 900 with it on the
        // right.
        EXPECT_NEAR(safe.Position().x, notch.left + 900, 0.1F);
    }
}

TEST_F(UtilityComponentsTest, TheListenerGoesWithItsTargetAndStaysWhereThatWasLost) {
    auto& ears = Spawn<Audio::AudioListenerFollow>("{name: Ears, AudioListenerFollow: {}}");
    SceneObject& target = Spawn("{name: Target, position: [1, 2, 3]}");
    ears.SetTarget(&target.GetTransform());
    EXPECT_EQ(ears.GetTransform().Position(), Vec3(1, 2, 3));
    target.GetTransform().SetPosition({4, 5, 6});
    // The listener has to catch up before the target goes, since (4, 5, 6) is where it is expected
    // to remain.
    RunFrames();
    target.Destroy();
    // Frames go on without the target, and the listener must hold its last position through them
    // instead of falling back to the origin.
    RunFrames(2);
    EXPECT_EQ(ears.GetTransform().Position(), Vec3(4, 5, 6));
}

} // namespace
