/*
 * Turns an impulse into a shake for the first active CameraDriver, and does nothing if there is
 * none.
 */
#include "engine/camera/ImpulseSource.h"

#include "engine/camera/CameraDriver.h"
#include "engine/content/Fields.h"

void ImpulseSource::Describe(Fields& fields) {
    fields.Optional("gain", gain);
    fields.Optional("maxAmplitude", maxAmplitude);
    fields.Optional("duration", duration);
    fields.Optional("frequency", frequency);
}

void ImpulseSource::GenerateImpulse(Vec3 impulse) const {
    if (CameraDriver* driver = CameraDriver::FirstActive()) {
        // With the default gain, a strength of 10 gives 0.2, and from 15 on it stays at 0.3.
        const float amplitude = std::min(glm::length(impulse) * gain, maxAmplitude);
        driver->AddShake({Math::Normalized(impulse) * amplitude, duration, frequency});
    }
}
