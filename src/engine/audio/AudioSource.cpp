#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/content/Fields.h"
#include "engine/scene/Transform.h"

#include <algorithm>

void AudioSource::Describe(Fields& fields) {
    fields.Optional("clip", clip);
    fields.Optional("group", group);
    fields.Optional("loop", loop);
    fields.Optional("playOnEnable", playOnEnable);
    fields.Optional("startTime", startTime);
    fields.Optional("volume", volume);
}

void AudioSource::SetGroup(MixerGroup* value) {
    group = value;
    if (playback) {
        playback->volumeParameter = group != nullptr ? group->VolumeParameter() : "";
    }
}

void AudioSource::Play() {
    PlayScheduled(AudioDevice::Now());
}

void AudioSource::PlayScheduled(double time) {
    Stop();
    if (clip == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    // A playback serves again once the device has let go of it, in the frame after it ended. A source played again at
    // once takes turns between two, so one that plays often makes none.
    if (playback.use_count() > 1) {
        std::swap(playback, spare);
    }
    if (!playback || playback.use_count() > 1) {
        playback = std::make_shared<Playback>();
    }
    *playback = {.clip = clip, .scheduledAt = time, .startTime = std::max(startTime, 0.0F), .loop = loop};
    SetGroup(group);
    auto& device = Engine::Service<AudioDevice>();
    device.Play(playback);
    if (!device.IsSilent()) {
        playback->steer = [this](Playback& steered) { Steer(steered); };
    }
}

void AudioSource::Stop() {
    if (!playback) {
        return;
    }
    // A sound that has run its course is left to ring out.
    if (!playback->HasEnded()) {
        playback->stopped = true;
    }
    playback->steer = nullptr;
}

bool AudioSource::IsPlaying() const {
    return playback && playback->IsPlaying();
}

void AudioSource::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void AudioSource::Steer(Playback& steered) const {
    steered.volume = volume;
    steered.pan = AudioListener::Pan(GetTransform().Position());
}
