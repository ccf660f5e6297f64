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
    // Whether it plays a sound now, and how many it has been given, this one included.
    bool IsSpawned() const { return static_cast<bool>(pool); }
    std::uint64_t Spawns() const { return spawns; }
    void SetTargetVolume(float value);

    void OnSpawned(const Audio::AudioReference* sound, std::optional<Vec3> position, Transform* parent, Pool& origin);
    void OnDespawned();

    void Despawn();
    void Despawn(float delay, bool fadeout);

    // Also raised when the object is destroyed with the parent that it was played under.
    Event<const Audio::AudioReference*> onDespawn;

private:
    // Despawns the sound once it has played, on the frame after it has begun at the earliest.
    struct Watch {
        double startsAt = 0;
        std::optional<std::uint64_t> begunIn;
    };

    void OnDestroy() override { Despawn(); }
    void OnUpdate() override;

    void Place(std::optional<Vec3> position, Transform* parent);
    Task<> FadeInAndPlay();
    Task<> DespawnAfter(float delay, bool fadeout);
    Task<> Fade(float to, float duration);

    Cameras::CameraFacade* cameraFacade = nullptr;
    Ref<AudioSource> source;
    const Audio::AudioReference* reference = nullptr;
    Ref<Pool> pool;
    float targetVolume = 0;
    std::uint64_t spawns = 0;
    TaskHandle flow;
    // Most sounds play once, and a shower of them is watched without a flow for each.
    std::optional<Watch> watch;
};

} // namespace Audio
