#include "engine/audio/AudioDevice.h"

#include "engine/audio/SoundCard.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

AudioDevice::AudioDevice(AudioOutput output)
    : loopback(output == AudioOutput::Loopback),
      updates(Engine::Phase(FramePhase::Audio).Subscribe([this] { Update(); })) {
    if (output == AudioOutput::Silent) {
        return;
    }
    try {
        card = std::make_unique<SoundCard>(loopback ? std::optional(LoopbackRate) : std::nullopt);
    } catch (const std::runtime_error& error) {
        Log::Warning("The game runs without sound: {}", error.what());
    }
}

AudioDevice::~AudioDevice() = default;

void AudioDevice::Prepare(std::span<const AudioClip* const> clips) {
    if (card) {
        Log::Guard([&] { card->Prepare(clips); });
    }
}

void AudioDevice::Play(std::shared_ptr<Playback> playback) {
    if (playback->clip == nullptr) {
        playback->stopped = true;
        return;
    }
    playbacks.push_back(std::move(playback));
}

float AudioDevice::Decibels(std::string_view parameter) const {
    const auto found = parameters.find(parameter);
    return found != parameters.end() ? found->second : 0;
}

void AudioDevice::SetDecibels(std::string_view parameter, float decibels) {
    parameters.insert_or_assign(std::string(parameter), decibels);
}

void AudioDevice::Update() {
    // The time that has passed was heard with the last frame's settings, so it is mixed before this frame's apply.
    if (card && loopback) {
        unmixedFrames += static_cast<double>(Time::Delta(Clock::Real)) * LoopbackRate;
        const double frames = std::round(unmixedFrames);
        unmixedFrames -= frames;
        mix.resize(2 * static_cast<std::size_t>(std::max(frames, 0.0)));
        card->Render(mix);
        onMixed.Raise(mix);
    }
    // Most playbacks share a group, whose level is worked out once a frame.
    std::optional<std::string_view> levelled;
    float level = 1;
    for (const auto& playback : playbacks) {
        if (playback->HasEnded()) {
            if (card) {
                card->Release(*playback);
            }
        } else if (Now() >= playback->scheduledAt) {
            const bool begins = !playback->beganAt;
            if (begins) {
                playback->beganAt = Now();
            }
            // Only what is heard is steered: one that found no voice has nothing to be steered by.
            if (card && card->MayHear(*playback, begins)) {
                if (playback->steer) {
                    playback->steer(*playback);
                }
                if (levelled != playback->volumeParameter) {
                    levelled = playback->volumeParameter;
                    level = std::pow(10.0F, Decibels(playback->volumeParameter) / 20);
                }
                const float gain = playback->volume * level;
                // Written so that a gain that is not a number is silence too.
                Log::Guard([&] { card->Sound(*playback, gain > 0 ? std::min(gain, 1.0F) : 0, begins); });
            }
        }
    }
    if (card) {
        Log::Guard([this] { card->StartWaiting(); });
    }
    // A clip's length may have been learnt just now. No voice keeps a playback that has gone, as sources play theirs
    // again.
    std::erase_if(playbacks, [this](const auto& playback) {
        if (!playback->HasEnded()) {
            return false;
        }
        if (card) {
            card->Release(*playback);
        }
        return true;
    });
}
