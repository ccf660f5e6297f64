#pragma once

#include "engine/render/Camera.h"

namespace Cameras {

// Holds the main camera, for whatever turns world positions into screen positions or back.
class CameraFacade {
public:
    explicit CameraFacade(::Camera* camera) { Construct(*camera); }
    void Construct(::Camera& value) { SetCamera(value); }

    ::Camera& Camera() const { return *camera; }
    void SetCamera(::Camera& value) { camera = &value; }

private:
    Ref<::Camera> camera;
};

} // namespace Cameras
