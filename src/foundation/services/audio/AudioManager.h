#pragma once

#include "foundation/services/audio/AudioObject.h"

#include <cstdint>
#include <vector>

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
    // A tracked sound is forgotten once its object has despawned: the object has gone, is back in its pool or plays
    // another sound by now. Looked at before every use, so that a shower of sounds subscribes to nothing.
    struct PlayingSound {
        const AudioReference* reference;
        Ref<AudioObject> object;
        std::uint64_t spawn;

        bool HasDespawned() const { return !object || !object->IsSpawned() || object->Spawns() != spawn; }
    };

    void ForgetDespawned();
    PlayingSound* Find(const AudioReference* reference);
    void Forget(const AudioReference* reference);

    AudioObject::Pool* audioFactory = nullptr;
    // In the order in which they began.
    std::vector<PlayingSound> playingSounds;
    const AudioReference* currentMusic = nullptr;
};

} // namespace Audio
