/*
 * Plays test tones and real clips through the sound code and measures the samples that come out.
 * For the device, a tone is written to a WAV file, wrapped in a clip and handed over as a shared
 * Playback; running engine frames then yields mixes, whose peaks a subscriber records. Tests steer
 * a sound by changing its Playback or a volume parameter between measurements. The SoundCard tests
 * work by hand instead, calling Sound or Release and then Render for as much time as should pass.
 * The last test compares two ways to learn a file's length.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFile.h"
#include "engine/audio/SoundCard.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

namespace {

// A mono WAV file of a 441 Hz tone that begins after some silence, and that grows louder by `growth` a second.
std::string Tone(float seconds, float silence = 0, float growth = 0) {
    std::string bytes;
    // Appends the lowest `size` bytes, low byte first as RIFF demands: 44100 in 4 bytes becomes 44
    // AC 00 00.
    const auto add = [&bytes](int value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes += static_cast<char>(value >> (8 * i));
        }
    };
    const int frames = static_cast<int>(std::lround(seconds * 44100));
    bytes += "RIFF";
    add(36 + 2 * frames, 4);
    bytes += "WAVEfmt ";
    for (const auto& [value, size] : {std::pair{16, 4}, {1, 2}, {1, 2}, {44100, 4}, {88200, 4}, {2, 2}, {16, 2}}) {
        add(value, size);
    }
    bytes += "data";
    add(2 * frames, 4);
    for (int i = 0; i < frames; ++i) {
        // A peak of 20000 out of 32768 is about 0.61 of full scale. A `growth` of -0.1 brings it
        // down to 2000 after 9 seconds; one that took it past 32767 would not fit the 16 bits
        // written.
        const float loudness = 20000 * (1 + growth * static_cast<float>(i) / 44100);
        // One turn of the sine takes 100 frames, hence 441 Hz, and a whole number of seconds ends
        // on a whole turn, so it loops without a step.
        add(i < silence * 44100 ? 0 : static_cast<int>(loudness * std::sin(i * std::numbers::pi / 50)), 2);
    }
    return bytes;
}

class AudioDeviceTest : public testing::Test {
protected:
    static constexpr float Quiet = 0.001F;

    // The number of clips so far names the file, so no two clips share one. The pointer stays good
    // as clips are added, since a deque leaves its elements in place when it grows at the end.
    const AudioClip* Clip(float seconds, float silence = 0, float growth = 0) {
        return &clips.emplace_back(folder.Write(std::to_string(clips.size()) + ".wav", Tone(seconds, silence, growth)));
    }

    std::shared_ptr<Playback> Play(Playback settings) {
        auto playback = std::make_shared<Playback>(std::move(settings));
        device.Play(playback);
        return playback;
    }

    // Runs the given time and returns the peak of each side in its last frame.
    std::array<float, 2> HearAfter(float seconds) {
        std::array<float, 2> peaks{};
        // Peaks start afresh with each mix, so those returned belong to the last one, while
        // `loudest` keeps the highest sample of either side over the whole test.
        const Subscription hearing = device.onMixed.Subscribe([&](std::span<const float> mix) {
            peaks = {};
            for (std::size_t i = 0; i < mix.size(); ++i) {
                peaks[i % 2] = std::max(peaks[i % 2], std::abs(mix[i]));
                loudest = std::max(loudest, peaks[i % 2]);
            }
        });
        for (long frames = std::lround(seconds * 50); frames > 0; --frames) {
            engine.RunFrame(0.02F);
        }
        return peaks;
    }

    float LevelAfter(float seconds) { return HearAfter(seconds)[0]; }

    // Members are destroyed in reverse order: the device goes first, and the clips that playbacks
    // point at outlive it.
    TemporaryFolder folder;
    std::deque<AudioClip> clips;
    Engine engine;
    AudioDevice device{AudioOutput::Loopback};
    float loudest = 0;
};

TEST_F(AudioDeviceTest, VolumeDecibelsAndPanShapeTheMix) {
    const auto tone = Play({.clip = Clip(0.1F), .loop = true, .volumeParameter = "Effects_Volume"});
    const float full = LevelAfter(0.2F);
    ASSERT_GT(full, 0.2F);

    tone->volume = 0.5F;
    device.SetDecibels("Music_Volume", -40);
    EXPECT_NEAR(LevelAfter(0.1F) / full, 0.5F, 0.01F);
    // -20 dB is a factor of 0.1, and with the volume of 0.5 that leaves 0.05.
    device.SetDecibels("Effects_Volume", -20);
    EXPECT_NEAR(LevelAfter(0.1F) / full, 0.05F, 0.002F);
    device.SetDecibels("Effects_Volume", -std::numeric_limits<float>::infinity());
    EXPECT_LT(LevelAfter(0.1F), Quiet);

    device.SetDecibels("Effects_Volume", 0);
    tone->pan = 1;
    const auto [left, right] = HearAfter(0.1F);
    EXPECT_GT(right, 1.3F * left);
    EXPECT_GT(left, 0.25F * right);

    tone->stopped = true;
    EXPECT_LT(LevelAfter(0.1F), Quiet);
}

TEST_F(AudioDeviceTest, EachSoundIsLevelledByItsOwnGroup) {
    // The three sounds start together with the same samples, so their peaks add up and each gives
    // a third. Muting Music at -200 dB leaves the two of Effects, hence 2/3.
    const AudioClip* clip = Clip(0.1F);
    Play({.clip = clip, .loop = true, .volumeParameter = "Effects_Volume", .volume = 0.3F});
    Play({.clip = clip, .loop = true, .volumeParameter = "Music_Volume", .volume = 0.3F});
    Play({.clip = clip, .loop = true, .volumeParameter = "Effects_Volume", .volume = 0.3F});
    const float all = LevelAfter(0.2F);
    ASSERT_GT(all, 0.3F);
    for (const auto& [effects, music, share] : {std::tuple{0.0F, -200.0F, 2.0F / 3}, {-200.0F, 0.0F, 1.0F / 3}}) {
        device.SetDecibels("Effects_Volume", effects);
        device.SetDecibels("Music_Volume", music);
        EXPECT_NEAR(LevelAfter(0.1F) / all, share, 0.02F) << effects;
    }
}

TEST_F(AudioDeviceTest, AScheduledSoundIsHeardWhileItIsSaidToPlay) {
    Time::SetScale(0);
    // Starting 0.2 into a clip of 0.5 leaves 0.3 to play, from 0.49 to 0.79. The waits end at
    // 0.46, 0.54, 0.78 and 0.86, close to both edges.
    const auto tone = Play({.clip = Clip(0.5F), .scheduledAt = 0.49, .startTime = 0.2F});
    for (const auto& [wait, playing] : {std::pair{0.46F, false}, {0.08F, true}, {0.24F, true}, {0.08F, false}}) {
        EXPECT_EQ(LevelAfter(wait) > Quiet, playing) << AudioDevice::Now();
        EXPECT_EQ(tone->IsPlaying(), playing) << AudioDevice::Now();
    }
}

TEST_F(AudioDeviceTest, ASoundShorterThanAFrameIsStillSeenPlaying) {
    // The sound lasts from 0.02 to 0.03, wholly inside the first frame of 0.1, yet must count as
    // playing until the next frame has run.
    const auto tick = Play({.clip = Clip(0.01F), .scheduledAt = 0.02});
    engine.RunFrame(0.1F);
    EXPECT_TRUE(tick->IsPlaying());
    engine.RunFrame(0.1F);
    EXPECT_FALSE(tick->IsPlaying());
}

TEST_F(AudioDeviceTest, AStreamStartsPartWayAndLoopsWithoutAGap) {
    // Eight seconds of silence, then one of tone. After 0.7 seconds from 8.5 the sound has wrapped
    // past 9 to 0.2, in the silence; the position expected is one frame of 0.02 short of that.
    const auto offset = Play({.clip = Clip(9, 8), .startTime = 8.5F, .loop = true});
    EXPECT_GT(LevelAfter(0.1F), 0.2F);
    EXPECT_LT(LevelAfter(0.6F), Quiet);
    EXPECT_NEAR(offset->Position(), 0.18F, 0.01F);
    offset->stopped = true;

    Play({.clip = Clip(9), .startTime = 8, .loop = true});
    const float level = LevelAfter(0.1F);
    // The wrap comes 1 second in. Each frame holds more than eight turns of the sine, so its peak
    // stays level as long as the tone goes on.
    for (int frame = 0; frame < 250; ++frame) {
        ASSERT_NEAR(LevelAfter(0.02F), level, 0.01F) << frame;
    }
}

// Pieces that were lost, repeated or swapped would show as a step in the swell.
TEST_F(AudioDeviceTest, AStreamIsHeardInOrderWithNothingLostOrRepeated) {
    // The tone fades, so its level tells how far the stream has come. In the file the peak falls
    // by 0.61 * 0.1 * 0.02, about 0.0012, a frame: a much larger drop means a lost piece, a rise
    // means a repeated one.
    Play({.clip = Clip(9, 0, -0.1F)});
    float last = LevelAfter(0.1F);
    ASSERT_GT(last, 0.2F);
    for (int frame = 0; frame < 400; ++frame) {
        const float level = LevelAfter(0.02F);
        ASSERT_NEAR(level, last, 0.002F) << frame;
        ASSERT_LE(level, last + 0.0005F) << frame;
        last = level;
    }
}

TEST_F(AudioDeviceTest, AHundredTicksNeitherClipNorCrowdOutALoop) {
    std::vector<std::shared_ptr<Playback>> ticks;
    for (int kind = 0; kind < 10; ++kind) {
        const AudioClip* clip = Clip(0.3F);
        for (int copy = 0; copy < 10; ++copy) {
            ticks.push_back(Play({.clip = clip}));
        }
    }
    Play({.clip = Clip(0.1F), .loop = true});
    // Stops inside the 0.3 seconds of the ticks, when all hundred must count as playing, and lets
    // `loudest` see them together.
    LevelAfter(0.2F);
    EXPECT_TRUE(std::ranges::all_of(ticks, &Playback::IsPlaying));
    EXPECT_GT(LevelAfter(2), 0.2F);
    EXPECT_TRUE(std::ranges::none_of(ticks, &Playback::IsPlaying));
    EXPECT_LE(loudest, 1.0001F);
}

TEST(SoundCardTest, AStreamThatRanDryDuringAStallGoesOn) {
    const TemporaryFolder folder;
    const Engine engine;
    const AudioClip clip(folder.Write("music.wav", Tone(9)));
    const Playback music{.clip = &clip};
    SoundCard card(44100);
    card.Sound(music, 1, true);
    // Five seconds in a single Render are more than the stream has ready, so the mix ends in
    // silence.
    std::vector<float> mix(2 * 5 * 44100);
    card.Render(mix);
    ASSERT_EQ(mix.back(), 0);

    card.Sound(music, 1, false);
    mix.resize(4096);
    card.Render(mix);
    EXPECT_GT(std::ranges::max(mix), 0.2F);
}

TEST(SoundCardTest, AClipPreparedAheadSoundsAsOneDecodedWhenFirstPlayed) {
    const Engine engine;
    const auto hear = [](bool prepared) {
        const AudioClip clip(QUARNEL_SOURCE_DIR "/content/audio/effects/hit-1.ogg");
        SoundCard card(44100);
        if (prepared) {
            const std::array<const AudioClip*, 1> clips{&clip};
            card.Prepare(clips);
        }
        const Playback hit{.clip = &clip};
        card.Sound(hit, 1, true);
        card.StartWaiting();
        std::vector<float> mix(2 * 4410);
        card.Render(mix);
        return mix;
    };
    const std::vector<float> onFirstPlay = hear(false);
    // Rules out two silent mixes passing as equal. The comparison after it allows no tolerance, so
    // preparing a clip may not shift or alter a single sample.
    EXPECT_GT(std::ranges::max(onFirstPlay), 0.01F);
    EXPECT_EQ(hear(true), onFirstPlay);
}

// Every clip of the game, whole or cut short.
// Sounds that have been let go of may still ring out for a while: they keep their voices, and count as copies of
// their clip, until the mixer has played them to the end; one that is stopped gives its voice back at once.
TEST(SoundCardTest, VoicesAreLentOutOnlyOnceWhatTheyPlayedHasRungOut) {
    const TemporaryFolder folder;
    const Engine engine;
    std::deque<AudioClip> clips;
    for (int kind = 0; kind < 8; ++kind) {
        clips.emplace_back(folder.Write(std::to_string(kind) + ".wav", Tone(0.1F)));
    }
    SoundCard card(44100);
    std::deque<Playback> playbacks;
    // Whether the new sound was given a voice.
    const auto starts = [&](const AudioClip& clip, bool loop = false) {
        const Playback& playback = playbacks.emplace_back(Playback{.clip = &clip, .loop = loop});
        card.Sound(playback, 1, true);
        card.StartWaiting();
        return card.MayHear(playback, false);
    };
    const auto loudestOf = [&](float seconds) {
        std::vector<float> mix(2 * static_cast<std::size_t>(std::lround(seconds * 44100)));
        card.Render(mix);
        return std::ranges::max(mix);
    };
    // The list is not emptied, so later calls release the earlier playbacks again.
    const auto releaseAll = [&] {
        for (const Playback& playback : playbacks) {
            card.Release(playback);
            // A loop may always be heard, as it joins in once there is room.
            EXPECT_TRUE(playback.loop || !card.MayHear(playback, false));
        }
    };

    for (int copy = 0; copy < 6; ++copy) {
        EXPECT_TRUE(starts(clips[0])) << copy;
    }
    EXPECT_FALSE(starts(clips[0]));
    EXPECT_GT(loudestOf(0.05F), 0.2F);
    releaseAll();
    EXPECT_FALSE(starts(clips[0]));
    EXPECT_TRUE(starts(clips[1]));
    loudestOf(0.1F);
    EXPECT_TRUE(starts(clips[0]));

    // All voices are free again once silent; short effects are given all but the last four.
    releaseAll();
    loudestOf(0.12F);
    int given = 0;
    // Thirty starts over six clips make at most five copies of each, under the limit of six a
    // clip, so the two refusals come from the shared voices running out.
    for (int copy = 0; copy < 30; ++copy) {
        given += starts(clips[2 + (copy % 6)]) ? 1 : 0;
    }
    EXPECT_EQ(given, 28);
    loudestOf(0.05F);
    releaseAll();
    EXPECT_FALSE(starts(clips[5]));
    EXPECT_TRUE(starts(clips[1], true));

    loudestOf(0.1F);
    EXPECT_TRUE(starts(clips[5]));
    EXPECT_GT(loudestOf(0.05F), 0.2F);
    for (Playback& playback : playbacks) {
        playback.stopped = true;
    }
    releaseAll();
    // The mixer ramps down what it cuts, over a few milliseconds.
    loudestOf(0.01F);
    EXPECT_LT(loudestOf(0.02F), 0.001F);
    // The last copy of this clip has had only 0.08 of its 0.1 seconds rendered. Had stopping it
    // not returned its voice, it would count towards the six and the last start here would fail.
    for (int copy = 0; copy < 6; ++copy) {
        EXPECT_TRUE(starts(clips[5])) << copy;
    }
}

TEST(AudioFileTest, TheQuickLengthIsTheDecodersOrNothing) {
    const TemporaryFolder folder;
    int clips = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(QUARNEL_SOURCE_DIR "/content/audio")) {
        if (entry.path().extension() != ".ogg") {
            continue;
        }
        ++clips;
        SCOPED_TRACE(entry.path().string());
        EXPECT_EQ(AudioFile::QuickLength(entry.path()), AudioFile(entry.path()).Length());

        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        // Takes off the last byte, half the file, or all but the first 30 bytes; each must give no
        // length rather than a shorter one.
        for (const std::size_t cut : {std::size_t{1}, bytes.size() / 2, bytes.size() - 30}) {
            EXPECT_EQ(AudioFile::QuickLength(folder.Write("cut.ogg", bytes.substr(0, bytes.size() - cut))),
                      std::nullopt);
        }
    }
    EXPECT_GT(clips, 10);
    EXPECT_EQ(AudioFile::QuickLength(folder.Write("tone.wav", Tone(1))), std::nullopt);
    EXPECT_EQ(AudioFile::QuickLength(folder.Path() / "missing.ogg"), std::nullopt);
}

} // namespace
