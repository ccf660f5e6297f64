#pragma once

#include "engine/scene/Component.h"

class SignalBus;

namespace Game::World {

// An opening played in the arena: the logo, a move of the camera, and a letter that stays until a tap.
class ArenaGameIntro : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

private:
    void OnFirstFrame() override { Start(Play()); }
    Task<> Play();

    Ref<SceneObject> introCamera;
    SignalBus* signalBus = nullptr;
};

} // namespace Game::World
