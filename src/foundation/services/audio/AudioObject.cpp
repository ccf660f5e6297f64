/*
 * Plays one sound per spawn on a pooled object. OnSpawned sets up the source and places the
 * object, then either starts a fade-in flow or schedules the clip and, if it does not loop, leaves
 * OnUpdate to watch for its end. A later request to stop replaces the flow or the watch with a
 * fade-out. These paths end in Despawn, which returns the object to the pool it came from; a set
 * pool marks the object as in use.
 */
#include "foundation/services/audio/AudioObject.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Random.h"
#include "foundation/services/cameras/CameraFacade.h"

namespace Audio {

void AudioObject::Construct(Container& container) {
    container.Inject(cameraFacade);
}

// Made on first use and looked up again if the source has gone. OnSpawned calls this before it
// uses the field directly.
AudioSource& AudioObject::Source() {
    if (!source) {
        auto* authored = GetComponent<AudioSource>();
        source = authored != nullptr ? authored : &Object().AddComponent<AudioSource>();
    }
    return *source;
}

// The target is kept without the sound's own adjustment, so fades work from 0 to 1. A target of 1
// with an adjustment of 0.5 sets the source to 0.5. The reference must be set first.
void AudioObject::SetTargetVolume(float value) {
    targetVolume = value;
    Source().SetVolume(value * reference->VolumeAdjustment());
}

void AudioObject::OnSpawned(const Audio::AudioReference* sound, std::optional<Vec3> position, Transform* parent,
                            Pool& origin) {
    Log::Info("[AUDIO] Playing sound '{}'", sound->AssetName());
    reference = sound;
    pool = &origin;
    ++spawns;

    const AudioClip* clip = sound->Clip();
    Source().SetEnabled(true);
    source->SetClip(clip);
    source->SetGroup(sound->Channel());
    source->SetLoop(sound->Looping());
    // Stops a hundredth of a second short of the clip's end, so that the start lies within the
    // clip.
    source->SetStartTime(sound->RandomOffset() ? Random::Cosmetic().Range(0.0F, clip->Length() - 0.01F) : 0);

    Place(position, parent);
    if (sound->FadeIn()) {
        flow = Start(FadeInAndPlay());
        return;
    }
    const float delay = std::max(sound->StartDelay(), 0.0F);
    SetTargetVolume(1);
    source->PlayScheduled(AudioDevice::Now() + delay);
    if (!sound->Looping()) {
        // Looping sounds get no watch, as they play until they are told to stop.
        watch = Watch{.startsAt = Time::Now(Clock::Real) + delay};
        // One that begins at once counts as begun in this frame.
        OnUpdate();
    }
}

void AudioObject::OnUpdate() {
    // Frame times are floats, so several frames may add up to a hair under the delay.
    constexpr double Tolerance = 1e-5;

    if (!watch) {
        return;
    }
    if (!watch->begunIn) {
        if (Time::Now(Clock::Real) + Tolerance >= watch->startsAt) {
            watch->begunIn = Time::Frame();
        }
        return;
    }
    // The source is asked only from the frame after the start. With a delay of 0.5 set at 10.0,
    // the first frame at 10.5 marks the start and a later one may despawn.
    if (Time::Frame() > *watch->begunIn && (!source || !source->IsPlaying())) {
        Despawn();
    }
}

void AudioObject::OnDespawned() {
    pool = nullptr;
    Source().Stop();
}

void AudioObject::Despawn() {
    // Makes a second call harmless, such as the one from OnDestroy after the sound has ended.
    if (!pool) {
        return;
    }
    Log::Info("[AUDIO] Despawning {}", reference->AssetName());
    flow.Stop();
    watch.reset();
    // The pool is cleared before the event is raised, so a handler that calls Despawn again
    // returns at the check above.
    const Ref<Pool> origin = std::exchange(pool, nullptr);
    // Emptied as it is raised, so subscribers to this sound do not hear of the next one played on
    // the same object.
    std::exchange(onDespawn, {}).Raise(reference);
    origin->Despawn(*this);
}

void AudioObject::Despawn(float delay, bool fadeout) {
    if (pool) {
        flow.Stop();
        watch.reset();
        flow = Start(DespawnAfter(delay, fadeout));
    }
}

void AudioObject::Place(std::optional<Vec3> position, Transform* parent) {
    // A position wins over a parent, which is then ignored.
    if (position) {
        // One that waited under the camera would move with it.
        pool->Unrest(*this);
        GetTransform().SetPosition(*position);
        return;
    }
    if (parent == nullptr) {
        // Most sounds play here, and wait here for the next time.
        Transform& camera = cameraFacade->Camera().GetTransform();
        pool->RestAlsoUnder(camera);
        GetTransform().SetParent(camera);
    } else {
        GetTransform().SetParent(*parent);
    }
    GetTransform().SetLocalPosition({});
}

Task<> AudioObject::FadeInAndPlay() {
    SetTargetVolume(0);
    source->Play();
    co_await Fade(1, reference->FadeInTime());
    if (!reference->Looping()) {
        // With no fade time the flow comes here in the same frame as Play, so it waits one frame
        // before asking the source.
        co_await NextFrame();
        co_await WaitUntil([this] { return !source || !source->IsPlaying(); });
        Despawn();
    }
}

Task<> AudioObject::DespawnAfter(float delay, bool fadeout) {
    // Without a fade-out the target is the present volume, so the fade merely waits out the delay.
    co_await Fade(fadeout ? 0 : targetVolume, delay);
    Despawn();
}

Task<> AudioObject::Fade(float to, float duration) {
    const float from = targetVolume;
    // A duration of zero skips the loop, and with it the division. From 1 to 0 over 2 seconds, the
    // volume is 0.75 after half a second.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta(Clock::Real)) {
        SetTargetVolume(Math::Lerp(from, to, elapsed / duration));
        co_await NextFrame();
    }
    // The loop stops short of the end value, so it is set exactly here.
    SetTargetVolume(to);
}

} // namespace Audio
