#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerGroup.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

struct Playback;

// Plays one clip at a time from where its object stands: a little to the left or right, but no quieter for being far
// away. It falls silent when it is disabled. Volume and group apply at once, the other settings with the next Play.
class AudioSource : public Component {
public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() override { Stop(); }

    void Describe(Fields& fields) override;

    const AudioClip* Clip() const { return clip; }
    void SetClip(const AudioClip* value) { clip = value; }

    void SetGroup(MixerGroup* value);

    void SetLoop(bool value) { loop = value; }

    // Seconds into the clip at which it begins.
    void SetStartTime(float seconds) { startTime = seconds; }

    float Volume() const { return volume; }
    void SetVolume(float value) { volume = value; }

    // Both begin anew if a sound is under way, and do nothing without a clip or while the source is disabled.
    void Play();
    // `time` is on the audio clock, AudioDevice::Now().
    void PlayScheduled(double time);
    void Stop();

    // False while a scheduled start is still to come.
    bool IsPlaying() const;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    void Steer(Playback& steered) const;

    const AudioClip* clip = nullptr;
    MixerGroup* group = nullptr;
    bool loop = false;
    bool playOnEnable = false;
    float startTime = 0;
    float volume = 1;
    // The last playback, which the device keeps until its next frame once it has stopped, and the one before.
    std::shared_ptr<Playback> playback;
    std::shared_ptr<Playback> spare;
};
