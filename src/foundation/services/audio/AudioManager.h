#pragma once

#include "foundation/services/audio/AudioObject.h"

#include <unordered_map>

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
        Ref<AudioObject> object;
        Subscription despawning;
    };

    void Forget(const AudioReference* reference);

    AudioObject::Pool* audioFactory = nullptr;
    std::vector<const AudioReference*> playingReferences; // In the order in which they began.
    std::unordered_map<const AudioReference*, PlayingSound> playingSounds;
    const AudioReference* currentMusic = nullptr;
};

} // namespace Audio
