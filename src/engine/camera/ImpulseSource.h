#pragma once

#include "engine/scene/Transform.h"

// Shakes the camera, as a blow does.
class ImpulseSource : public Component {
public:
    void Describe(Fields& fields) override;

    // The impulse is a direction in the picture times a strength. The first swing goes that way.
    void GenerateImpulse(Vec3 impulse) const;

private:
    // World units for each unit of strength, up to `maxAmplitude`.
    float gain = 0.02F;
    float maxAmplitude = 0.3F;
    float duration = 0.35F;
    float frequency = 11;
};
