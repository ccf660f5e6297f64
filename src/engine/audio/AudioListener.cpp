#include "engine/audio/AudioListener.h"

#include "engine/core/Engine.h"
#include "engine/scene/Transform.h"

namespace {

// Within about this distance a sound stays near the middle, so that passing by does not flip it from ear to ear.
constexpr float NearDistance = 2;

struct Listeners {
    std::vector<Ref<AudioListener>> enabled;
};

} // namespace

float AudioListener::Pan(Vec3 position) {
    const auto& listeners = Engine::Service<Listeners>().enabled;
    if (listeners.empty()) {
        return 0;
    }
    const Transform& ears = listeners.back()->GetTransform();
    const Vec3 offset = glm::inverse(ears.Rotation()) * (position - ears.Position());
    return offset.x / (glm::length(offset) + NearDistance);
}

void AudioListener::OnEnable() {
    Engine::Service<Listeners>().enabled.emplace_back(this);
}

void AudioListener::OnDisable() {
    if (auto* listeners = Engine::Find<Listeners>()) {
        std::erase_if(listeners->enabled, [this](const auto& listener) { return listener.Get() == this; });
    }
}
