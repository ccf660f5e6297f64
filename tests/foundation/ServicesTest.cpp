/*
 * Checks scene changes, tap handling, time control, signal installers and camera helpers in a
 * running engine without the full game. The tests bind what they need into the project container
 * or spawn a small scene from YAML, then send taps, keys or signals and let frames pass before
 * they look at the result. Time scale and cameras are engine-wide state, so the order of the steps
 * within a test matters.
 */
#include "engine/camera/CameraDriver.h"
#include "engine/di/Installer.h"
#include "engine/di/SignalBus.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "foundation/services/SkippableSequence.h"
#include "foundation/services/TapHandlers.h"
#include "foundation/services/cameras/AlignWorldObjectWithUIRect.h"
#include "foundation/services/cameras/SkippableCamera.h"
#include "foundation/services/time/TimeManager.h"
#include "foundation/signals/ProjectSignals.h"
#include "foundation/signals/SignalInstallers.h"
#include "foundation/start/SceneLoader.h"
#include "support/EngineTest.h"

namespace {

using Utility::SceneLoader;
using Utility::TimeManager::TimeManager;

class FoundationServicesTest : public EngineTest {
protected:
    static SignalBus& BindSignalBus() {
        Project().Bind<SignalBus>();
        return Project().Resolve<SignalBus>();
    }

    // The signals are declared before the manager is resolved, since it reacts to them as soon as
    // it exists.
    static TimeManager& BindTimeManager() {
        BindSignalBus().Declare<PauseGameSignal, ResumeGameSignal, ExitGameSignal>();
        Project().Bind<TimeManager>();
        return Project().Resolve<TimeManager>();
    }
};

TEST_F(FoundationServicesTest, ADoubleTapChangesSceneOnceAndAFailedLoadKeepsTheOldScene) {
    AddFile("scenes/Meta.yaml", "objects: []");
    AddFile("scenes/World.yaml", "objects: []");
    EXPECT_FALSE(SceneLoader::HasActiveSceneFinishedLoading());
    LoadScene("Meta");
    int loads = 0;
    owner.Listen(SceneManager::Get().onSceneLoading, [&] { ++loads; });

    SceneLoader::GoToWorld();
    // The second call comes before any frame has run, while the first change is still under way,
    // and must not start another load.
    SceneLoader::GoToWorld();
    RunFrames(5);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(SceneManager::Get().Find("Meta"), nullptr);
    EXPECT_TRUE(SceneLoader::HasActiveSceneFinishedLoading());
    EXPECT_TRUE(SceneLoader::HasPreviousSceneFinishedUnloading());

    // There is no scene file of this name. The error is reported and World, which was to be left,
    // stays loaded.
    SceneLoader::ChangeScene("Nowhere", "World");
    RunFrames(5);
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_NE(SceneManager::Get().Find("World"), nullptr);
}

TEST_F(FoundationServicesTest, OnePressSkipsEveryLiveSequenceButNoDisposedOne) {
    const Utility::SkippableSequence first;
    const Utility::SkippableSequence second;
    Utility::SkippableSequence disposed;
    disposed.Dispose();
    // Frames without a tap must not cancel anything.
    RunFrames(3);
    EXPECT_FALSE(first.Token().IsCancelled());

    Tap({10, 10});
    EXPECT_TRUE(first.Token().IsCancelled());
    EXPECT_TRUE(second.Token().IsCancelled());
    // Disposing ends a sequence's interest in taps; it does not count as a skip.
    EXPECT_FALSE(disposed.Token().IsCancelled());
}

TEST_F(FoundationServicesTest, TheTutorialOverlayLetsThroughOnlyTapsOnItsTargets) {
    // Overlay comes after Button among the children, so it lies on top and gets the taps first.
    SceneObject& canvas = Spawn(R"(
        {name: Canvas, rect: stretch, Canvas: {}, EventSystem: {}, children: [
          {name: Button, rect: {size: 200}, Image: {}, Button: {}},
          {name: Overlay, HitArea: {}, TutorialTapHandler: {propagateClicks: true}}]})");
    auto& button = Get<Button>(canvas, "Button");
    auto& overlay = Get<Utility::TutorialTapHandler>(canvas, "Overlay");
    int clicks = 0;
    owner.Listen(button.onClick, [&] { ++clicks; });

    // propagateClicks alone lets nothing through as long as no targets are set.
    Tap(button);
    EXPECT_EQ(clicks, 0);
    overlay.SetTargets({&button.GetTransform()});
    Tap(button);
    EXPECT_EQ(clicks, 1);
    // With the switch off, even a tap on a target stops at the overlay.
    overlay.propagateClicks = false;
    Tap(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(FoundationServicesTest, APauseStopsTimeAndHoldsAFreezeEvenAfterAnExit) {
    TimeManager& time = BindTimeManager();
    auto& signalBus = Project().Resolve<SignalBus>();

    signalBus.Fire<PauseGameSignal>();
    EXPECT_EQ(Time::Scale(), 0);
    // Leaving the game also lifts the pause, or the next scene would start with time standing
    // still.
    signalBus.Fire<ExitGameSignal>();
    EXPECT_EQ(Time::Scale(), 1);

    time.Freeze().Start();
    // The longer of the two freezes counts: after 1 s the scale is still 0.01.
    time.Freeze().Start(2);
    RunFor(1);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.01F);
    signalBus.Fire<PauseGameSignal>();
    // The pause outlasts what was left of the freeze, but the freeze does not run down meanwhile.
    // It has had 1 s before the pause, reaches 1.9 s after the next 0.9 s and is over at 2.1 s.
    // These are real seconds, not ones slowed down by the scale.
    RunFor(5);
    EXPECT_EQ(Time::Scale(), 0);
    signalBus.Fire<ResumeGameSignal>();
    RunFor(0.9F);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.01F);
    RunFor(0.2F);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FoundationServicesTest, AConditionalFreezeLastsHalfASecondAndThenAsLongAsItsCondition) {
    auto& freeze = BindTimeManager().Freeze();
    CancellationSource source;
    bool holds = false;
    const auto scaleAfter = [this](float seconds) {
        RunFor(seconds);
        return Time::Scale();
    };
    // The condition is captured by reference and asked while the freeze runs, so changing holds
    // later takes effect.
    const auto start = [&] { owner.Start(freeze.FreezeWhile([&] { return holds; }, source.Token())); };

    start();
    // The condition is false from the start, yet the freeze holds at 0.4 s because of its minimum
    // length.
    EXPECT_FLOAT_EQ(scaleAfter(0.4F), 0.01F);
    holds = true;
    EXPECT_FLOAT_EQ(scaleAfter(2), 0.01F);
    holds = false;
    EXPECT_EQ(scaleAfter(0.05F), 1);

    holds = true;
    start();
    EXPECT_FLOAT_EQ(scaleAfter(1), 0.01F);
    // Cancelling ends the freeze although the condition still holds.
    source.Cancel();
    EXPECT_EQ(scaleAfter(0.05F), 1);
}

#if QUARNEL_DEVELOPMENT
TEST_F(FoundationServicesTest, TheDebugKeysStepTheSpeedWithinItsRange) {
    BindTimeManager();
    SceneObject& view = Spawn(R"(
rect: stretch
Canvas: {}
TimeScaleDebug: {background: Bar, label: Text}
children:
- name: Bar
  active: false
  rect: stretch
  Image: {}
  children: [{name: Text, rect: stretch, Label: {style: text/small}}])");
    // Each key gets frames of its own, so that several presses are not taken as one.
    const auto press = [&](Key key, int times) {
        for (int i = 0; i < times; ++i) {
            Input::Queue(key);
            RunFrames();
        }
        return Get<Label>(view, "Bar/Text").Text();
    };
    // The speed is already at its upper end, so nothing changes and the label shows no arrow.
    EXPECT_EQ(press(Key::O, 1), "TimeScale: 1 ");
    EXPECT_EQ(press(Key::P, 1), "TimeScale: 0.5 ▼");
    // Six presses are more than it takes to reach the lower end at 0.01, so the last one changes
    // nothing. One step up from there gives 0.0625, so the steps are not a plain doubling.
    EXPECT_EQ(press(Key::P, 6), "TimeScale: 0.01 ");
    EXPECT_EQ(press(Key::O, 1), "TimeScale: 0.0625 ▲");
    EXPECT_EQ(Time::Scale(), 0.0625F);

    const SceneObject& bar = Get<Transform>(view, "Bar").Object();
    EXPECT_TRUE(bar.ActiveSelf());
    // The bar starts out inactive, comes on with a key and goes off by itself within this time,
    // even at the low speed set above.
    RunFor(1.6F);
    EXPECT_FALSE(bar.ActiveSelf());
}
#endif

TEST_F(FoundationServicesTest, TheSignalBusIsBoundOnceHoweverOftenItsInstallerRuns) {
    auto& installer = Asset<Installer>("{type: ScriptableSignalInstaller}");
    installer.InstallBindings(Project());
    const SignalBus* first = &Project().Resolve<SignalBus>();
    // The second run reports an error and leaves the first bus in place; a new bus would lose the
    // signals declared on the old one.
    installer.InstallBindings(Project());
    EXPECT_THAT(
        TakeErrors(),
        testing::ElementsAre("The signal bus was bound more than once. Its installer must be installed only once."));
    EXPECT_EQ(&Project().Resolve<SignalBus>(), first);
}

TEST_F(FoundationServicesTest, AGroupOfSignalInstallersRunsThemInOrder) {
    using DI::Signals::AbstractSignalInstaller;
    struct Declaring : AbstractSignalInstaller {
        void DeclareSignals(SignalBus& signalBus) const override { Declare<PauseGameSignal>(signalBus); }
    };
    struct Listening : AbstractSignalInstaller {
        void BindSignals(Container& container) const override {
            // The container holds the subscription, so it outlives the installer that made it.
            container.Listen(container.Resolve<SignalBus>().On<PauseGameSignal>(), [] { Log::Info("Heard"); });
        }
    };
    struct Group : DI::Signals::AbstractSignalInstallerContainer {
        // The pointers lead to the group's own members, so they are valid only as long as the
        // group is. The declaring installer has to come first, because the second one listens to
        // the signal it declares.
        std::vector<const AbstractSignalInstaller*> Installers() const override { return {&first, &second}; }

        Declaring first;
        Listening second;
    };
    const SignalBus& signalBus = BindSignalBus();
    // The temporary group is gone after this line, and the signal is still heard.
    Group().InstallBindings(Project());
    signalBus.Fire<PauseGameSignal>();
    EXPECT_THAT(logLines, testing::Contains("Heard"));
}

// Installs the camera bindings in the project container first, since MainCamera resolves its
// facade from there.
class CameraHelpersTest : public EngineTest {
public:
    CameraHelpersTest() {
        Asset<Installer>("{type: CameraInstaller, camera: project/camera}").InstallBindings(Project());
    }

    static Camera& MainCamera() { return Project().Resolve<Cameras::CameraFacade>().Camera(); }
};

TEST_F(CameraHelpersTest, ATapCutsABlendShortAndLeavesNoCopyBehind) {
    SceneObject& rig = Spawn(R"(
        {name: Rig, children: [
          {name: Far, position: [0, 0, -50], VirtualCamera: {priority: 20}},
          {name: Rest, VirtualCamera: {}},
          {name: Near, VirtualCamera: {priority: 15}, SkippableCamera: {camera: .}}]})");
    RunFrames(2);
    const TaskHandle transition =
        owner.Start(Get<Cameras::SkippableCamera>(rig, "Near").TransitionTo(&Get<VirtualCamera>(rig, "Far")));
    RunFor(0.3F);
    EXPECT_TRUE(transition.IsRunning());
    // The blend starts at Far's -50 and has covered only a small part of the way after 0.3 s.
    EXPECT_LT(MainCamera().GetTransform().Position().z, -40);

    Tap({10, 10});
    // A few frames are enough for the tap to end the blend at z 0.
    RunFrames(6);
    EXPECT_FALSE(transition.IsRunning());
    EXPECT_FLOAT_EQ(MainCamera().GetTransform().Position().z, 0);
    // The three cameras spawned above and nothing else, so no helper object is left in the rig.
    EXPECT_EQ(rig.GetTransform().Children().size(), 3U);
    EXPECT_EQ(Cameras::VirtualCameraUtility::FirstLiveCamera()->Name(), "Rest");
}

TEST_F(CameraHelpersTest, ABlendThatSomethingElseStartsCanBeCutShortToo) {
    SceneObject& rig = Spawn(R"(
        {name: Rig, children: [
          {name: Far, position: [0, 0, -50], VirtualCamera: {priority: 20}},
          {name: Near, VirtualCamera: {priority: 30}, SkippableCamera: {camera: .}}]})");
    RunFrames(2);
    // Near has the higher priority but was not in use until now: had it been live from the start,
    // the camera would already stand at 0 and the check against -1 below would fail.
    Get<Transform>(rig, "Near").Object().SetActive(true);
    RunFor(0.3F);
    const float halfway = MainCamera().GetTransform().Position().z;
    // Strictly between the two ends, which shows that the tap below meets a blend still under way.
    EXPECT_GT(halfway, -50);
    EXPECT_LT(halfway, -1);
    EXPECT_FALSE(Get<Transform>(rig, "Far").Object().ActiveSelf()) << "the camera that was left is switched off";

    Tap({10, 10});
    RunFrames(6);
    EXPECT_FLOAT_EQ(MainCamera().GetTransform().Position().z, 0);
    EXPECT_EQ(rig.GetTransform().Children().size(), 2U);
}

TEST_F(CameraHelpersTest, AlignmentBringsTheTargetUnderTheRectAlongTheFreeAxes) {
    SceneObject& top = Spawn(R"(
        {name: Top, children: [
          {name: Target, position: [0, 0, 10]},
          {name: Rig, VirtualCamera: {}},
          {name: Canvas, rect: stretch, Canvas: {}, children: [{name: Spot, rect: {pos: [300, 200]}}]}],
         AlignWorldObjectWithUIRect: {_runImmediately: true, _worldTarget: Target, _screenTarget: Spot,
                                      _offsetCameraContainer: Rig, _constrainAxis: {_y: true}}})");
    // The alignment runs by itself once the scene is up, and this leaves it time to finish.
    RunFor(1.2F);
    const Vec3 shown = MainCamera().WorldToScreen({0, 0, 10});
    EXPECT_NEAR(shown.x, Get<Transform>(top, "Canvas/Spot").Position().x, 0.5F);
    // The y axis is constrained, so the target keeps its height on the screen although Spot lies
    // 200 away from the middle. Only x is brought into line.
    EXPECT_NEAR(shown.y, 540, 0.5F);
}

} // namespace
