#pragma once

#include "engine/scene/Component.h"
#include "foundation/GameTypes.h"

namespace Game::World {

// Marks the point above the hero where the HUD hangs a health bar.
class TopOfPlayer : public Component {
public:
    void Construct(Container& container) override;
};

// Has the virtual camera beside it follow the object tagged "Player".
class FollowPlayer : public Component {
private:
    void OnCreate() override;
};

// Plays a footstep each time that a foot comes down.
class FootStepper : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

    // Whether the foot has come down since this was last asked.
    bool ShouldPlaySound();

private:
    void OnUpdate() override;

    AudioReference* footStepSound = nullptr;
    float treshold = 0;
    Ref<Transform> target;
    Ref<Transform> localSpace;

    AudioManager* audioManager = nullptr;
    bool stepped = true;
};

} // namespace Game::World
