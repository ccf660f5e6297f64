/*
 * Tests the animation system on small objects written in YAML: state machines, single clips and
 * particles. A test spawns an object, sets parameters or switches it on and off, runs a number of
 * frames, and compares transforms, states and events with values worked out from the keys. Sixty
 * frames make one second, so frame counts and key times can be converted into each other. Many
 * checks lie just before or just after a key, an exit time or an end, so changing a frame count
 * may move a check to the other side.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ParticleGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnimationTest : public EngineTest {
protected:
    // Builds the figure that several tests share and remembers its Head. The figure has no Tail,
    // although Bob has a track for one, and skipMissing lets that pass. Bob is an offset clip, so
    // its values build on the rest pose, while those of Lunge replace it.
    Animator& SpawnFigure() {
        AddFile("data/moves.yaml", R"(
Bob: {type: AnimationClip, loop: true, offset: true, skipMissing: true, events: [[0, Step]],
      tracks: {Head: {y: [[0, 1], [1, 2, Linear]], scale: 2}, Tail: {x: 1}}}
Lunge: {type: AnimationClip, events: [[0.25, Hit]], tracks: {Head: {x: [[0, 0], [0.5, 4, Linear]]}}}
Figure:
  type: AnimatorController
  parameters: {Attack: Trigger, Mood: Int}
  states:
    Idle: {clip: moves/Bob, transitions: {to: Sulk, when: Mood > 1, fade: 0.5}}
    Attack: {clip: moves/Lunge, next: Idle}
    Sulk: {clip: moves/Lunge}
  any: [{to: Attack, when: Attack}]
)");
        auto& animator = Spawn<Animator>("{name: Figure, Animator: {controller: moves/Figure}, children: [{name: Head, "
                                         "position: [0, 10, 0], scale: 3}]}");
        head = animator.GetTransform().Find("Head");
        return animator;
    }

    Transform* head = nullptr;
};

TEST_F(AnimationTest, StatesPlayRelativeToTheRestPoseAndReturnToIt) {
    Animator& animator = SpawnFigure();
    std::vector<std::string> events;
    owner.Listen(animator.onEvent, [&](const std::string& name) { events.push_back(name); });
    // Bob adds its 1 to the resting height of 10 and multiplies the resting scale of 3 by 2,
    // already before a frame has run.
    EXPECT_EQ(head->LocalPosition().y, 11);
    EXPECT_EQ(head->LocalScale(), Vec3(6));

    // Ten frames beyond the one-second loop, so Step has been heard twice, at the start and at the
    // wrap.
    RunFrames(70);
    animator.SetTrigger("Attack");
    RunFrames(30);
    // After half a second Lunge has reached x = 4. It has no tracks for height and scale, so these
    // must fall back to 10 and 3 and not keep what Bob last set.
    EXPECT_EQ(head->LocalPosition(), Vec3(4, 10, 0));
    EXPECT_EQ(head->LocalScale(), Vec3(3));
    RunFrames(2);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(head->LocalPosition().x, 0);
    EXPECT_THAT(events, ElementsAre("Step", "Step", "Hit", "Step"));
}

TEST_F(AnimationTest, AFadeEndsInAStateThatThenLeavesTheObjectAlone) {
    Animator& animator = SpawnFigure();
    animator.SetInteger("Mood", 2);
    RunFrames(15);
    EXPECT_TRUE(animator.IsInTransition());
    // Fifteen frames are half of the 0.5 second fade, so the scale lies midway between Idle's 6
    // and the resting 3.
    EXPECT_NEAR(head->LocalScale().x, 4.5, 1e-3);
    RunFrames(20);
    EXPECT_FALSE(animator.IsInTransition());

    // The fade and the clip are both over by now, so a position set from outside has to stay.
    head->SetLocalPosition(Vec3(7));
    RunFrames(2);
    EXPECT_EQ(head->LocalPosition(), Vec3(7));
}

TEST_F(AnimationTest, EnablingStartsOverButKeepsWhatWasJustSet) {
    Animator& animator = SpawnFigure();
    // Starts Sulk at its end, where Lunge has x = 4.
    animator.Play("Sulk", 0, 1);
    EXPECT_EQ(head->LocalPosition().x, 4);
    EXPECT_GE(animator.NormalizedTime(), 1);

    animator.Object().SetActive(false);
    animator.Object().SetActive(true);
    // Switching off and on leads back to Idle at its beginning, and x, which Idle does not
    // animate, returns to rest.
    EXPECT_EQ(head->LocalPosition(), Vec3(0, 11, 0));

    animator.Object().SetActive(false);
    // Set while the object is inactive: starting over must not wipe this trigger, so Attack is
    // entered at once.
    animator.SetTrigger("Attack");
    animator.Object().SetActive(true);
    EXPECT_EQ(animator.CurrentState(), "Attack");
}

TEST_F(AnimationTest, ATriggerWaitsForTheTransitionThatTakesItAndIsUsedUpThere) {
    auto& animator = Spawn<Animator>(R"(
Animator:
  controller:
    parameters: {Go: Trigger, Mood: Int}
    states:
      Wait:
        clip: {tracks: {.: {x: [[0, 0], [1, 1]]}}}
        transitions: [{to: Sulk, when: [Go, Mood > 1]}, {to: Late, when: Go, exitTime: 1}]
      Sulk: {}
      Late: {transitions: {to: Wait, when: Go}}
)");
    animator.SetTrigger("Go");
    // Go alone does not satisfy the way to Sulk, which also needs Mood above 1, and the way to
    // Late opens only at the end of the clip. The trigger has to stay set meanwhile.
    RunFor(0.5F);
    EXPECT_EQ(animator.CurrentState(), "Wait");
    RunFor(0.6F);
    EXPECT_EQ(animator.CurrentState(), "Late");
    // Late would go back to Wait on Go, so staying here shows that the transition used the trigger
    // up.
    RunFrames(3);
    EXPECT_EQ(animator.CurrentState(), "Late");
}

TEST_F(AnimationTest, AStateWaitingForItsExitTimeLeavesOnTimeWhateverChangesMeanwhile) {
    AddFile("data/waits.yaml", R"(
Long: {type: AnimationClip, length: 1}
Short: {type: AnimationClip, length: 0.4}
Waits:
  type: AnimatorController
  parameters: {Mood: Int}
  states:
    Wait:
      clip: waits/Long
      transitions: [{to: Sulk, when: Mood > 1, exitTime: 0.5}, {to: Done, exitTime: 1}]
    Sulk: {}
    Done: {}
)");
    auto& moody = Spawn<Animator>("{name: Moody, Animator: {controller: waits/Waits}}");
    RunFor(0.3F);
    // Mood is met at 0.3 seconds, but the exit time is half of a one-second clip: still Wait at
    // 0.45, and Sulk at 0.55.
    moody.SetInteger("Mood", 2);
    RunFor(0.15F);
    EXPECT_EQ(moody.CurrentState(), "Wait");
    RunFor(0.1F);
    EXPECT_EQ(moody.CurrentState(), "Sulk");

    // A shorter clip brings the end nearer.
    auto& hurried = Spawn<Animator>("{name: Hurried, Animator: {controller: waits/Waits}}");
    RunFor(0.3F);
    const auto overrides = std::make_shared<AnimatorOverrideController>(hurried.Controller());
    overrides->Override("Long", &Content::Get().Load<AnimationClip>("waits/Short"));
    hurried.SetOverrideController(overrides);
    // The seconds already played are kept, not the share of the clip: 0.35 is short of the new
    // length of 0.4, and 0.45 is past it. Keeping the share would leave the state far from its
    // end.
    RunFor(0.05F);
    EXPECT_EQ(hurried.CurrentState(), "Wait");
    RunFor(0.1F);
    EXPECT_EQ(hurried.CurrentState(), "Done");
}

TEST_F(AnimationTest, AnAnimationStartedByAnotherWaitsForTheNextFrameAndOneStoppedIsNotAdvanced) {
    auto& scene = Spawn(R"(
children:
  - {name: Cue, ClipPlayer: {playOnEnable: true, clip: {length: 1, events: [[0, Go]]}}}
  - {name: Stopped, Animator: {controller: {states: {Slide: {clip: {tracks: {.: {x: [[0, 0], [1, 60, Linear]]}}}}}}}}
  - {name: Started, active: false, ClipPlayer: {playOnEnable: true, clip: {tracks: {.: {x: [[0, 0], [1, 60, Linear]]}}}}}
)");
    Transform& stopped = *scene.GetTransform().Find("Stopped");
    Transform& started = *scene.GetTransform().Find("Started");
    // Go lies at time 0, so it fires in the first frame run below, when this listener is already
    // in place. It stops one animation and starts another in the middle of that frame.
    owner.Listen(Get<ClipPlayer>(scene, "Cue").onEvent, [&] {
        stopped.GetComponent<Animator>()->SetEnabled(false);
        started.Object().SetActive(true);
    });
    RunFrames();
    EXPECT_EQ(stopped.LocalPosition().x, 0);
    EXPECT_EQ(started.LocalPosition().x, 0);
    RunFrames();
    EXPECT_EQ(stopped.LocalPosition().x, 0);
    // The track covers 60 units in a second, so 1 stands for exactly one frame of progress, none
    // of it from the frame in which the object was activated.
    EXPECT_NEAR(started.LocalPosition().x, 1, 1e-4);
}

// A pose's bindings point into its own slots, so a copy or a move would write through the other.
static_assert(!std::is_copy_constructible_v<Pose> && !std::is_move_constructible_v<Pose>);

TEST_F(AnimationTest, AnOverrideSwapsTheClipOfTheRunningState) {
    Animator& animator = SpawnFigure();
    const auto overrides = std::make_shared<AnimatorOverrideController>(animator.Controller());
    // The controller is set while still empty, so an override added to it later has to reach the
    // state that is already running. It is found by the name of the clip, Bob, and not by that of
    // the state, Idle.
    animator.SetOverrideController(overrides);
    overrides->Override("Bob", &Asset<AnimationClip>("{type: AnimationClip, tracks: {Head: {z: 5}}}"));
    RunFrames();
    // The new clip sets only z, so the 1 that Bob added to the height has to be gone again.
    EXPECT_EQ(head->LocalPosition(), Vec3(0, 10, 5));
}

TEST_F(AnimationTest, AClipDrivesAnInterfaceAndSwitchesItOffEachTime) {
    auto& player = Spawn<ClipPlayer>(R"(
name: Effect
rect: {size: 10}
CanvasGroup: {}
ClipPlayer:
  playOnEnable: true
  clip:
    deactivate: true
    tracks:
      .: {alpha: [[0, 0], [1, 1]], position: [[0, [0, 0]], [1, [8, 4]]]}
      Bar: {fill: [[0, 1], [0.5, 0.25, Step]], color: "#FF0000", sprite: white, active: [[0, false], [0.2, true]]}
children: [{name: Bar, Image: {}}]
)");
    const auto& bar = Get<Image>(player.Object(), "Bar");
    // The second round shows that the clip plays again from its start after switching its own
    // object off: Bar has to be hidden once more by the key at 0, although the first round left it
    // visible.
    for (int round = 0; round < 2; ++round) {
        player.Object().SetActive(true);
        EXPECT_FALSE(bar.Object().ActiveSelf());
        RunFrames(30);
        // Halfway through the one-second clip, alpha is half of 1 and x half of 8, and Bar has
        // been active since 0.2.
        EXPECT_NEAR(player.GetComponent<CanvasGroup>()->Alpha(), 0.5, 1e-3);
        EXPECT_NEAR(player.GetRectTransform().AnchoredPosition().x, 4, 1e-3);
        EXPECT_TRUE(bar.Object().ActiveSelf());
        RunFrames(30);
        EXPECT_FALSE(player.IsPlaying() || player.Object().ActiveSelf());
    }
    // The fill jumps at its last key and keeps that value after the clip has ended.
    EXPECT_EQ(bar.FillAmount(), 0.25F);
    EXPECT_EQ(bar.GetColor(), Color(1, 0, 0, 1));
    EXPECT_NE(bar.GetSprite(), nullptr);
}

TEST_F(AnimationTest, AuthoringFaultsAreNamed) {
    // Each row pairs a faulty component with a piece of text that the logged error must contain,
    // so that an author can find the mistake.
    const std::pair<std::string, std::string> cases[] = {
        {"ClipPlayer: {playOnEnable: true, clip: {tracks: {Wing: {x: 1}}}}", "Wing"},
        {"ClipPlayer: {clip: {tracks: {.: {x: [[1, 0], [0, 1]]}}}}", "order of time"},
        {"ClipPlayer: {clip: {tracks: {.: {wobble: 1}}}}", "no such field"},
        {"Animator: {controller: {states: {A: {next: B}}}}", "layer's states"},
        {"Animator: {controller: {states: {A: {}}, any: {to: A, when: Typo}}}", "a parameter"},
    };
    for (const auto& [component, fault] : cases) {
        Log::Guard([&] { Spawn("{name: Faulty, " + component + "}"); });
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(fault))) << component;
    }
}

TEST_F(AnimationTest, ParticlesReachTheCanvasAndEndOnTimeWhateverTheyDrew) {
    auto& emitter =
        Spawn<ParticleEmitter>("{name: Sparks, rect: {size: 10}, ParticleGraphic: {}, ParticleEmitter: {burst: 5, "
                               "rate: 20, duration: 0.51, lifetime: [0.6, 1], speed: 9, deactivate: true}}");
    auto& graphic = *emitter.GetComponent<ParticleGraphic>();
    EXPECT_EQ(graphic.GetMesh().VertexCount(), 0);
    RunFrames(33);
    // At 0.55 seconds emission has ended, with 5 particles from the burst and 10 from 0.51 seconds
    // at 20 a second. None can have died, as the shortest lifetime is 0.6, and each one takes four
    // vertices.
    EXPECT_EQ(graphic.GetMesh().VertexCount(), 15 * 4);
    // The end is set by the longest possible lifetime, 0.51 + 1 = 1.51 seconds, whatever lifetimes
    // were drawn. Frame 89 comes just before that, at about 1.48, and frame 93 just after it, at
    // 1.55.
    RunFrames(56);
    EXPECT_TRUE(emitter.Object().ActiveSelf());
    RunFrames(4);
    EXPECT_FALSE(emitter.Object().ActiveSelf());
}

} // namespace
