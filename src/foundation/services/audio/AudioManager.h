#pragma once

#include "foundation/services/audio/AudioObject.h"

namespace Audio {

// Plays every sound of the game. It keeps one music track, never starts a looping sound twice, and can stop the first
// playing copy of a sound.
class AudioManager {
public:
    void Construct(Container& container) { container.Inject(audioFactory); }

    // With neither a position nor a parent, the sound follows the main camera.
    void PlaySound(const AudioReference* reference, std::optional<Vec3> position = {}, Transform* parent = nullptr);

    // The sound may be played anew at once, while the stopped copy fades out.
    void StopSound(const AudioReference* reference);

    // Stops all but the scene-safe sounds.
    void ClearPlayingSounds();

private:
    struct PlayingSound {
        const AudioReference* reference;
        Ref<AudioObject> object;
        Subscription despawning;
    };

    std::vector<PlayingSound>::iterator Find(const AudioReference* reference);

    AudioObject::Pool* audioFactory = nullptr;
    std::vector<PlayingSound> playingSounds;
    const AudioReference* currentMusic = nullptr;
};

} // namespace Audio
