#pragma once

#include "engine/core/Color.h"
#include "engine/core/Engine.h"

enum class FogMode { Linear, Exponential, ExponentialSquared };

// Fades what the cameras see into a colour, by its depth. Loading a scene switches it off again.
struct Fog {
    static Fog& Current() { return Engine::Service<Fog>(); }

    bool enabled = false;
    FogMode mode = FogMode::Linear;
    Color color{0.5F, 0.5F, 0.5F};
    // For the exponential modes.
    float density = 0.01F;
    // For the linear mode.
    float start = 0;
    float end = 300;
};
