#pragma once

#include "engine/audio/AudioStream.h"
#include "engine/audio/Playback.h"

#include <array>
#include <cstdint>
#include <future>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

// The audible side of the audio device: a fixed number of voices, lent to playbacks. Short clips are decoded once,
// when a scene that may play them loads or on first use; long ones are streamed. Other threads do both, so a sound may
// begin a frame late, except on a loopback output, which waits for them. A playback that finds no voice goes unheard,
// and nothing else comes of it.
class SoundCard {
public:
    // Opens the speakers, or a loopback output with the given rate. Throws std::runtime_error if it cannot.
    explicit SoundCard(std::optional<int> loopbackRate);
    ~SoundCard();
    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;

    // Whether the playback has a voice, or may be given one in this frame.
    bool MayHear(const Playback& playback, bool begins);

    // Called on every frame of a playback that may be heard.
    void Sound(const Playback& playback, float gain, bool begins);

    // Starts decoding clips that may soon be played, except those to be streamed.
    void Prepare(std::span<const AudioClip* const> clips);

    // Starts the sounds whose clips have been decoded since they were asked for.
    void StartWaiting();

    // Cuts a stopped playback short. One that came to its end rings out, as the speakers lag behind the clock.
    void Release(const Playback& playback);

    // Mixes the next stereo samples of a loopback output.
    void Render(std::span<float> samples);

private:
    struct Output;

    struct Voice {
        unsigned source = 0;
        const Playback* playback = nullptr;
        const AudioClip* clip = nullptr;
        bool awaitsClip = false;
        // False once the source has been seen silent, or made so, since it was last started: it stays so until it is
        // started again, so asking the mixer again would tell nothing new.
        bool mayPlay = false;
        float startSeconds = 0;
        // As last given to the source, which is told only of changes.
        float gain = -1;
        float angle = 0;
        std::optional<AudioStream> stream;
        std::array<unsigned, AudioStream::Slots> streamBuffers{};
        // When a stream whose queue is full, or nearly, is next looked at, on the card's clock.
        double feedDue = 0;
    };

    // The decoding thread fills the buffer too.
    struct Filled {
        unsigned buffer = 0;
        // Found first, when the clip was prepared, which leaves a clip to stream unfilled.
        std::optional<float> length;
    };

    struct DecodedClip {
        std::future<Filled> filled;
        unsigned buffer = 0;
    };

    Voice* VoiceOf(const Playback& playback);
    Voice* FreeVoice(const Playback& playback);
    static bool StillSounds(Voice& voice);
    static void Load(Voice& voice, const Playback& playback);
    // Seconds of sound that the output has taken: those mixed so far for a loopback, the steady clock's otherwise.
    double Heard() const;
    // Zero until the clip is ready.
    unsigned Decoded(const AudioClip& clip);
    void Feed(Voice& voice) const;
    static void Start(Voice& voice);
    // Takes in what preparing has found.
    void Harvest();
    static Filled DecodeAndFill(const std::filesystem::path& path);

    bool waitsForDecoding;
    std::optional<int> loopbackRate;
    std::int64_t framesMixed = 0;
    std::unique_ptr<Output> output;
    std::array<Voice, 32> voices;
    // The last answer of VoiceOf.
    const Playback* lookedFor = nullptr;
    Voice* lookedUp = nullptr;
    std::unordered_map<const AudioClip*, DecodedClip> decoded;
    std::vector<const AudioClip*> preparing;
    std::vector<std::future<void>> batches;
};
