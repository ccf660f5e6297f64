#include "foundation/services/audio/AudioManager.h"

namespace Audio {

void AudioManager::PlaySound(const AudioReference* reference, std::optional<Vec3> position, Transform* parent) {
    if (reference == nullptr) {
        Log::Warning("Tried to spawn audio object without audio reference.");
        return;
    }
    if (!reference->HasClips()) {
        Log::Warning("Tried to play AudioReference '{0}' without audio clips.", reference->AssetName());
        return;
    }
    if (reference->Looping() && playingSounds.contains(reference)) {
        return;
    }
    if (reference->IsMusic()) {
        StopSound(std::exchange(currentMusic, reference));
    }

    AudioObject& object = audioFactory->Create(reference, position, parent);
    if (!playingSounds.contains(reference)) {
        const auto forget = [this](const AudioReference* ended) { Forget(ended); };
        playingReferences.push_back(reference);
        playingSounds.emplace(reference, PlayingSound{&object, object.onDespawn.Subscribe(forget)});
    }
}

void AudioManager::StopSound(const AudioReference* reference) {
    const auto playing = playingSounds.find(reference);
    if (playing == playingSounds.end()) {
        return;
    }
    const Ref<AudioObject> object = playing->second.object;
    Forget(reference);
    if (object) {
        object->Despawn(reference->FadeOutTime(), reference->FadeOut());
    }
}

void AudioManager::ClearPlayingSounds() {
    for (const AudioReference* reference : std::vector(playingReferences)) {
        if (!reference->IsSceneSafe()) {
            StopSound(reference);
        }
    }
}

void AudioManager::Forget(const AudioReference* reference) {
    std::erase(playingReferences, reference);
    playingSounds.erase(reference);
}

} // namespace Audio
