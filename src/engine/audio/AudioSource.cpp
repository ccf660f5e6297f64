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
    playback = std::make_shared<Playback>(
        Playback{.clip = clip, .scheduledAt = time, .startTime = std::max(startTime, 0.0F), .loop = loop});
    SetGroup(group);
    auto& device = Engine::Service<AudioDevice>();
    device.Play(playback);
    if (!device.IsSilent()) {
        steering = device.onMixing.Subscribe([this] { Steer(); });
    }
}

void AudioSource::Stop() {
    // A sound that has run its course is left to ring out.
    if (playback && !playback->HasEnded()) {
        playback->stopped = true;
    }
    playback.reset();
    steering.End();
}

bool AudioSource::IsPlaying() const {
    return playback && playback->IsPlaying();
}

void AudioSource::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void AudioSource::Steer() {
    playback->volume = volume;
    playback->pan = AudioListener::Pan(GetTransform().Position());
}
