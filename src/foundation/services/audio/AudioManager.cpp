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
    if (reference->Looping() && Find(reference) != playingSounds.end()) {
        return;
    }
    if (reference->IsMusic()) {
        StopSound(std::exchange(currentMusic, reference));
    }

    AudioObject& object = audioFactory->Create(reference, position, parent);
    if (Find(reference) == playingSounds.end()) {
        const auto forget = [this](const AudioReference* ended) { playingSounds.erase(Find(ended)); };
        playingSounds.push_back({reference, &object, object.onDespawn.Subscribe(forget)});
    }
}

void AudioManager::StopSound(const AudioReference* reference) {
    const auto playing = Find(reference);
    if (playing == playingSounds.end()) {
        return;
    }
    const Ref<AudioObject> object = playing->object;
    playingSounds.erase(playing);
    if (object) {
        object->Despawn(reference->FadeOutTime(), reference->FadeOut());
    }
}

void AudioManager::ClearPlayingSounds() {
    for (std::size_t i = playingSounds.size(); i-- > 0;) {
        if (!playingSounds[i].reference->IsSceneSafe()) {
            StopSound(playingSounds[i].reference);
        }
    }
}

std::vector<AudioManager::PlayingSound>::iterator AudioManager::Find(const AudioReference* reference) {
    return std::ranges::find(playingSounds, reference, &PlayingSound::reference);
}

} // namespace Audio
