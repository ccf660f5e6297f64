#pragma once

#include <functional>
#include <optional>
#include <string>

class AudioClip;

// One playing of a clip. Its course follows the audio clock alone, whether or not anything is heard, so a simulated
// run goes the same way with any sound device or none.
struct Playback {
    // False before the scheduled start, and true for at least one frame after it, however short the clip.
    bool IsPlaying() const;
    bool HasEnded() const;

    // Seconds into the clip.
    float Position() const;

    const AudioClip* clip = nullptr;
    double scheduledAt = 0;
    float startTime = 0;
    bool loop = false;

    // These may change while it plays.
    std::string volumeParameter;
    float volume = 1;
    float pan = 0;
    bool stopped = false;

    // The first frame at or after the scheduled start; set by the device.
    std::optional<double> beganAt;

    // Called by a device that is heard, each frame before it looks at the playback: the last chance to steer it.
    std::function<void(Playback&)> steer;
};
