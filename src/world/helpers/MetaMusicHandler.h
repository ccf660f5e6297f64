#pragma once

#include "engine/di/Container.h"
#include "engine/scene/Component.h"
#include "foundation/GameTypes.h"

// Plays the village's music and ambience for as long as it exists.
class MetaMusicHandler : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    AudioReference* metaMusic = nullptr;
    AudioReference* metaAmbience = nullptr;
    AudioManager* audioManager = nullptr;
};
