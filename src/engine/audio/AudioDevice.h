#pragma once

#include "engine/audio/Playback.h"
#include "engine/core/Time.h"

#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

class AudioClip;
class SoundCard;

enum class AudioOutput {
    Silent,
    Speakers,
    // The mix goes to AudioDevice::onMixed instead of the speakers.
    Loopback,
};

// Keeps track of everything that plays, holds the mixer's parameters, and makes it all heard if there is a way to.
// The engine's own is silent unless another is provided before the first sound.
class AudioDevice {
public:
    static constexpr int LoopbackRate = 44100;

    // Falls back to silence if the output cannot be opened.
    explicit AudioDevice(AudioOutput output = AudioOutput::Silent);
    ~AudioDevice();

    // The audio clock, in seconds. It is the frames' real time, so it ignores the time scale.
    static double Now() { return Time::Now(Clock::Real); }

    bool IsSilent() const { return !card; }

    // Decodes clips that may soon be played, on another thread.
    void Prepare(std::span<const AudioClip* const> clips);

    // The caller may keep the playback, to steer and to stop it.
    void Play(std::shared_ptr<Playback> playback);

    // A mixer parameter is 0 dB until it is set. Minus infinity is silence.
    float Decibels(std::string_view parameter) const;
    void SetDecibels(std::string_view parameter, float decibels);

    // With loopback output, what was heard since the last frame: left and right samples in turn.
    Event<std::span<const float>> onMixed;

private:
    void Update();

    std::unique_ptr<SoundCard> card;
    std::vector<std::shared_ptr<Playback>> playbacks;
    std::map<std::string, float, std::less<>> parameters;
    bool loopback;
    double unmixedFrames = 0;
    std::vector<float> mix;
    Subscription updates;
};
