#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/di/MemoryPool.h"
#include "foundation/services/audio/AudioReference.h"

#include <optional>

namespace Cameras {
class CameraFacade;
}

namespace Audio {

// One sound on its way: it fades in, plays or loops, fades out and returns to its pool. Fades run on the real clock,
// as the sound itself does.
class AudioObject : public Component {
public:
    using Pool = MemoryPool<AudioObject>;

    void Construct(Container& container) override;

    AudioSource& Source();
    const Audio::AudioReference* AudioReference() const { return reference; }
    float TargetVolume() const { return targetVolume; }
    void SetTargetVolume(float value);

    void OnSpawned(const Audio::AudioReference* sound, std::optional<Vec3> position, Transform* parent, Pool& origin);
    void OnDespawned();

    void Despawn();
    void Despawn(float delay, bool fadeout);

    // Also raised when the object is destroyed with the parent that it was played under.
    Event<const Audio::AudioReference*> onDespawn;

private:
    void OnDestroy() override { Despawn(); }

    void Place(std::optional<Vec3> position, Transform* parent);
    Task<> Play();
    Task<> DespawnAfter(float delay, bool fadeout);
    Task<> Fade(float to, float duration);

    Cameras::CameraFacade* cameraFacade = nullptr;
    Ref<AudioSource> source;
    const Audio::AudioReference* reference = nullptr;
    Ref<Pool> pool;
    float targetVolume = 0;
    TaskHandle flow;
};

} // namespace Audio
