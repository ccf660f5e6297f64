/*
 * Copies the target's position to its own object in each late update, and adds a listener there if
 * the object has none. Without a target the object stays where it is.
 */
#include "foundation/services/audio/AudioListenerFollow.h"

#include "engine/audio/AudioListener.h"
#include "engine/content/Fields.h"

namespace Audio {

void AudioListenerFollow::Describe(Fields& fields) {
    fields.Optional("follow", follow);
}

void AudioListenerFollow::SetTarget(Transform* target) {
    follow = target;
    // Moves to the new target at once instead of at the next late update.
    OnLateUpdate();
}

void AudioListenerFollow::OnCreate() {
    if (GetComponent<AudioListener>() == nullptr) {
        Object().AddComponent<AudioListener>();
    }
}

void AudioListenerFollow::OnLateUpdate() {
    if (follow) {
        GetTransform().SetPosition(follow->Position());
    }
}

} // namespace Audio
