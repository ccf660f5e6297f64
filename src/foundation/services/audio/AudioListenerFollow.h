#pragma once

#include "engine/scene/Transform.h"

namespace Audio {

// Keeps the listener where its target is.
class AudioListenerFollow : public Component {
public:
    void Describe(Fields& fields) override;
    void SetTarget(Transform* target);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<Transform> follow;
};

} // namespace Audio
