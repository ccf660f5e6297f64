/*
 * Starts sounds from a pool and tracks them by reference, so that they can be stopped later.
 * Public calls that use the list first drop the entries whose object has despawned, so Find then
 * meets only live ones.
 */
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
    ForgetDespawned();
    // A looping sound that is already playing is left alone, music included, so asking again for
    // the current track does not restart it.
    if (reference->Looping() && Find(reference) != nullptr) {
        return;
    }
    if (reference->IsMusic()) {
        // The new track is noted before the old one is stopped. If there was none, or it has
        // ended, StopSound finds nothing and returns.
        StopSound(std::exchange(currentMusic, reference));
    }

    AudioObject& object = audioFactory->Create(reference, position, parent);
    // One that ended at once has despawned already.
    if (Find(reference) == nullptr && object.IsSpawned()) {
        // Overlapping copies of a sound are not tracked while the first one is. The spawn count
        // ties the entry to this use of the object, which the pool may hand out again.
        playingSounds.push_back({reference, &object, object.Spawns()});
    }
}

void AudioManager::StopSound(const AudioReference* reference) {
    ForgetDespawned();
    const PlayingSound* playing = Find(reference);
    if (playing == nullptr) {
        return;
    }
    // Copied out, because Forget erases the entry that playing points to.
    const Ref<AudioObject> object = playing->object;
    Forget(reference);
    if (object) {
        object->Despawn(reference->FadeOutTime(), reference->FadeOut());
    }
}

void AudioManager::ClearPlayingSounds() {
    ForgetDespawned();
    // StopSound erases from playingSounds, so the references are gathered before any is stopped.
    std::vector<const AudioReference*> references;
    std::ranges::transform(playingSounds, std::back_inserter(references), &PlayingSound::reference);
    for (const AudioReference* reference : references) {
        if (!reference->IsSceneSafe()) {
            StopSound(reference);
        }
    }
}

void AudioManager::ForgetDespawned() {
    std::erase_if(playingSounds, &PlayingSound::HasDespawned);
}

// The pointer holds only until playingSounds next changes.
AudioManager::PlayingSound* AudioManager::Find(const AudioReference* reference) {
    const auto found = std::ranges::find(playingSounds, reference, &PlayingSound::reference);
    return found != playingSounds.end() ? &*found : nullptr;
}

void AudioManager::Forget(const AudioReference* reference) {
    std::erase_if(playingSounds, [reference](const PlayingSound& sound) { return sound.reference == reference; });
}

} // namespace Audio
