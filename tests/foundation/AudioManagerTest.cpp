/*
 * Plays sounds through the audio manager and reads the outcome from the audio objects below the
 * project root: how loud they are, where they are and whether they play. The fixture installs
 * cameras and audio and then has the manager and the pool injected. Tests author sounds as text,
 * start or stop them, and run frames or seconds so that fades and delays advance before the
 * volumes are read.
 */
#include "foundation/services/audio/AudioManager.h"

#include "engine/di/Installer.h"
#include "foundation/services/cameras/CameraFacade.h"
#include "support/EngineTest.h"

namespace {

using Audio::AudioObject;
using Audio::AudioReference;

class AudioManagerTest : public EngineTest {
public:
    AudioManagerTest() {
        Asset<Installer>("{type: CameraInstaller, camera: project/camera}").InstallBindings(Project());
        Asset<Installer>("{type: AudioInstaller, audioObjectTemplate: {name: Sound, AudioObject: {}}}")
            .InstallBindings(Project());
        // Injection comes after both installers, because it fills the two pointers from what they
        // have bound.
        Project().Inject(audio, pool);
    }

    AudioReference* Sound(const std::string& fields, const std::string& clips = "music/village") {
        // The fields land inside a mapping and the clips inside a list, so both are passed as
        // comma separated text without brackets of their own.
        return &Asset<AudioReference>(fmt::format("{{type: AudioReference, clips: [{}], {}}}", clips, fields));
    }

    // The volume of each copy that is playing.
    static std::vector<float> Volumes(const AudioReference* sound) {
        std::vector<float> volumes;
        for (AudioObject* object : Project().Root().Object().GetComponentsInChildren<AudioObject>()) {
            // A copy still waiting for its start delay is not playing yet and is left out, which
            // the delay test relies on.
            if (object->AudioReference() == sound && object->Source().IsPlaying()) {
                volumes.push_back(object->Source().Volume());
            }
        }
        return volumes;
    }

    // Accepts exactly one playing copy, so it fails on a doubled sound as well as on a wrong
    // volume. The tolerance absorbs the small steps by which a fade advances per frame.
    static auto OneAt(float volume) { return testing::ElementsAre(testing::FloatNear(volume, 0.03F)); }

    Audio::AudioManager* audio = nullptr;
    AudioObject::Pool* pool = nullptr;
};

TEST_F(AudioManagerTest, ASoundWithoutClipsIsOnlyAWarning) {
    audio->PlaySound(nullptr);
    audio->PlaySound(&Asset<AudioReference>("{type: AudioReference}"));
    RunFrames();
    EXPECT_TRUE(Project().Root().Object().GetComponentsInChildren<AudioObject>().empty());
    EXPECT_THAT(logLines, testing::Contains("Tried to spawn audio object without audio reference."));
    EXPECT_THAT(logLines,
                testing::Contains(testing::MatchesRegex("Tried to play AudioReference '.+' without audio clips.")));
}

TEST_F(AudioManagerTest, NewMusicFadesTheOldOutAndALoopIsNeverDoubled) {
    const auto* first = Sound("isMusic: true, looping: true, fadeOut: true, fadeOutTime: 2, volumeAdjustment: 0.8");
    const auto* second = Sound("isMusic: true, looping: true, fadeIn: true, fadeInTime: 4");
    audio->PlaySound(first);
    audio->PlaySound(first);
    RunFrames();
    EXPECT_THAT(Volumes(first), OneAt(0.8F));

    // With time scaled to zero the fades must still advance. Sixty frames are about one second:
    // the old music is halfway through its two second fade, 0.8 to 0.4, and the new one a quarter
    // into its four seconds, at 0.25. Seventy more frames take the old one past its end.
    Time::SetScale(0);
    audio->PlaySound(second);
    RunFrames(60);
    EXPECT_THAT(Volumes(first), OneAt(0.4F));
    EXPECT_THAT(Volumes(second), OneAt(0.25F));
    RunFrames(70);
    EXPECT_TRUE(Volumes(first).empty());
}

TEST_F(AudioManagerTest, AStoppedSoundEndsAsAuthoredAndReturnsToThePoolOnce) {
    for (const auto& [fadeOut, volume] : {std::pair("true", 0.5F), {"false", 1.0F}}) {
        const auto* sound = Sound(fmt::format("fadeOut: {}, fadeOutTime: 2", fadeOut));
        audio->PlaySound(sound);
        audio->StopSound(sound);
        RunFor(1);
        // This second stop falls in the middle of the fade and must not restart it. One second
        // into a two second fade the volume is 0.5, while without a fade it is still 1; either way
        // the sound is gone by 2.1 seconds.
        audio->StopSound(sound);
        EXPECT_THAT(Volumes(sound), OneAt(volume));
        RunFor(1.1F);
        EXPECT_TRUE(Volumes(sound).empty());
        // The count is 1 in the second round too, because that round takes the idle object out
        // again. An object returned twice by the repeated stop would show here.
        EXPECT_EQ(pool->IdleCount(), 1);
    }
}

TEST_F(AudioManagerTest, SceneSafeSoundsOutliveAClearingAndCanStillBeStopped) {
    const auto* safe = Sound("looping: true, isSceneSafe: true");
    const auto* plain = Sound("looping: true");
    audio->PlaySound(plain);
    audio->PlaySound(safe);
    audio->ClearPlayingSounds();
    RunFrames();
    EXPECT_TRUE(Volumes(plain).empty());
    EXPECT_THAT(Volumes(safe), OneAt(1));
    // The clearing must not make the manager lose track of the sound it spares. Without a fade
    // this loop ends at once, so no frames run before the check.
    audio->StopSound(safe);
    EXPECT_TRUE(Volumes(safe).empty());
}

TEST_F(AudioManagerTest, ALoopPlaysAgainDuringItsFadeOutAndAfterDyingWithItsParent) {
    const auto* loop = Sound("looping: true, fadeOut: true, fadeOutTime: 1");
    SceneObject& parent = Spawn("{name: Parent}");
    audio->PlaySound(loop);
    audio->StopSound(loop);
    // The copy that is fading out must not count as the loop already playing, or this call would
    // be dropped. After two seconds the old copy has faded away and only the new one is heard, at
    // full volume.
    audio->PlaySound(loop, {}, &parent.GetTransform());
    RunFor(2);
    EXPECT_THAT(Volumes(loop), OneAt(1));

    parent.Destroy();
    RunFrames();
    // The copy died with its parent without being stopped. If it still counted as playing, this
    // call would be taken for a doubled loop and nothing would be heard.
    audio->PlaySound(loop);
    RunFrames();
    EXPECT_THAT(Volumes(loop), OneAt(1));
}

TEST_F(AudioManagerTest, ASoundWithoutPlaceFollowsTheCameraAndOneAtAPointStaysThere) {
    const auto* sound = Sound("volumeAdjustment: 1");
    Transform& camera = Project().Resolve<Cameras::CameraFacade>().Camera().GetTransform();
    camera.SetPosition({5, 0, 0});
    audio->PlaySound(sound);
    const auto playing = Project().Root().Object().GetComponentsInChildren<AudioObject>();
    ASSERT_EQ(playing.size(), 1U);
    AudioObject& object = *playing.front();
    // No frame runs between moving the camera and reading the position, so the object has to
    // follow at once.
    camera.SetPosition({7, 1, 0});
    EXPECT_EQ(object.GetTransform().Position(), Vec3(7, 1, 0));
    object.Despawn();

    // The same object, reused where the sound is heard at a point of the world.
    audio->PlaySound(sound, Vec3(2, 3, 4));
    // Confirms that the pool handed back the same object; otherwise the position below would be
    // read from an idle one.
    ASSERT_TRUE(object.Object().ActiveSelf());
    camera.SetPosition({-3, 0, 0});
    EXPECT_EQ(object.GetTransform().Position(), Vec3(2, 3, 4));
}

TEST_F(AudioManagerTest, ADelayedSoundPlaysThroughAndClipsDoNotRepeat) {
    const auto* sound = Sound("startDelay: 1", "effects/die-roll-1, effects/die-roll-2, effects/die-roll-3");
    audio->PlaySound(sound);
    RunFor(0.9F);
    EXPECT_TRUE(Volumes(sound).empty());
    RunFor(0.2F);
    EXPECT_THAT(Volumes(sound), OneAt(1));
    // Once played to its end, the sound returns to the pool without being stopped.
    EXPECT_TRUE(RunUntil([this] { return pool->IdleCount() == 1; }, 3));

    // Independent random draws from three clips would match in a third of the pairs and get
    // through all twenty only about three times in ten thousand.
    for (int i = 0; i < 20; ++i) {
        EXPECT_NE(sound->GetClip(), sound->GetClip());
    }
}

} // namespace
