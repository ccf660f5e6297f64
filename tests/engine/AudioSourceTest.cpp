/*
 * Spawns audio sources from YAML and checks them by ear, through the mixes of a loopback device,
 * and by what IsPlaying says. The fixture puts that device into the engine before a test spawns
 * anything, and the tests on the plain EngineTest fixture do without it.
 */
#include "engine/audio/AudioSource.h"

#include "allocations/Allocations.h"
#include "engine/audio/AudioDevice.h"
#include "support/EngineTest.h"

namespace {

class AudioSourceTest : public EngineTest {
protected:
    // The peaks of the left and the right side, once changes have settled.
    Vec2 Hear() {
        // Lets a change made just before take effect first, so the old level cannot count towards
        // the peaks.
        RunFrames(6);
        Vec2 peaks(0);
        const Subscription hearing = device.onMixed.Subscribe([&peaks](std::span<const float> mix) {
            for (std::size_t i = 0; i < mix.size(); i += 2) {
                peaks = glm::max(peaks, glm::abs(Vec2(mix[i], mix[i + 1])));
            }
        });
        RunFor(0.5F);
        return peaks;
    }

    AudioDevice& device = Engine::Provide(std::make_shared<AudioDevice>(AudioOutput::Loopback));
};

TEST_F(AudioSourceTest, IsHeardFromItsSideThroughItsGroupUntilItIsDestroyed) {
    SceneObject& ears = Spawn("{AudioListener: {}}");
    auto& source = Spawn<AudioSource>(
        "{AudioSource: {clip: effects/construction-loop, group: mixer/Effects, loop: true, playOnEnable: true}}");
    source.GetTransform().SetPosition({500, 0, 0});
    const Vec2 onTheRight = Hear();
    EXPECT_GT(onTheRight.x, 0.01F);
    EXPECT_GT(onTheRight.y, 1.3F * onTheRight.x);

    ears.GetTransform().SetPosition({1000, 0, 0});
    source.Play();
    MixerGroup::SetParameter("Effects_Volume", -20);
    // The source is now 500 to the left of the listener instead of 500 to the right, so the left
    // side should match the earlier right one, times 0.1 for the -20 dB.
    EXPECT_NEAR(Hear().x / onTheRight.y, 0.1F, 0.01F);

    ears.Destroy();
    source.Play();
    source.SetVolume(0.5F);
    const Vec2 inTheMiddle = Hear();
    EXPECT_NEAR(inTheMiddle.x / inTheMiddle.y, 1, 0.01F);
    // Volume 0.5 times 0.1 for the group is 0.05, and a centred sound gives each side less than a
    // sideways one gives its louder side.
    EXPECT_LT(inTheMiddle.x, 0.05F * onTheRight.y);

    source.Object().Destroy();
    EXPECT_LT(Hear().x, 0.0001F);
}

TEST_F(AudioSourceTest, ASoundPlayedOverAndOverIsHeardFromItsSideAndMakesNothingNew) {
    Spawn("{AudioListener: {}}");
    auto& source = Spawn<AudioSource>("{AudioSource: {clip: effects/gold-arrival, group: mixer/Effects}}");
    source.GetTransform().SetPosition({500, 0, 0});
    Vec2 peaks(0);
    const Subscription hearing = device.onMixed.Subscribe([&peaks](std::span<const float> mix) {
        for (std::size_t i = 0; i < mix.size(); i += 2) {
            peaks = glm::max(peaks, glm::abs(Vec2(mix[i], mix[i + 1])));
        }
    });
    // Again as soon as it ends, the frame after, and while it still plays.
    const auto playAgain = [&](int round) {
        source.Play();
        if (round % 3 == 0) {
            RunFrames(2);
            source.Play();
        }
        ASSERT_TRUE(RunUntil([&] { return !source.IsPlaying(); }, 1));
        // Even rounds replay in the frame where the sound ended, odd ones a frame later; every
        // third round also restarts it midway.
        RunFrames(round % 2);
    };
    for (int round = 0; round < 3; ++round) {
        playAgain(round);
    }
    // The three rounds before this go through each of those cases once, so whatever is set up on
    // first use already exists and the count must stand still.
    const std::uint64_t before = AllocationCount();
    for (int round = 0; round < 12; ++round) {
        playAgain(round);
    }
    EXPECT_EQ(AllocationCount() - before, 0);
    EXPECT_GT(peaks.x, 0.01F);
    EXPECT_GT(peaks.y, 1.3F * peaks.x);
}

TEST_F(EngineTest, ASoundRunsItsCourseWithoutASoundDevice) {
    auto& source = Spawn<AudioSource>("{AudioSource: {clip: effects/victory}}");
    source.PlayScheduled(AudioDevice::Now() + 1);
    EXPECT_FALSE(source.IsPlaying());
    ASSERT_TRUE(RunUntil([&] { return source.IsPlaying(); }));
    // The clock starts at 0 and moves by whole frames, so both ends of the sound are only known to
    // within a few frames.
    EXPECT_NEAR(AudioDevice::Now(), 1, 2 * FrameTime);
    ASSERT_TRUE(RunUntil([&] { return !source.IsPlaying(); }));
    EXPECT_NEAR(AudioDevice::Now(), 1 + source.Clip()->Length(), 3 * FrameTime);
}

TEST_F(EngineTest, AnUnknownClipIsAContentFault) {
    EXPECT_ANY_THROW(Spawn("{AudioSource: {clip: effects/kazoo}}"));
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("expected a clip in audio/")));
}

} // namespace
