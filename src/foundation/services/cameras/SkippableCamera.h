#pragma once

#include "engine/camera/VirtualCamera.h"

namespace Cameras {

namespace VirtualCameraUtility {

// Null if none is live.
VirtualCamera* FirstLiveCamera();

} // namespace VirtualCameraUtility

// A blend to one virtual camera that can be awaited, and that a tap cuts short. The cut is made by a short-lived copy
// of the camera, so the driver's blends must cut to and from the name of that copy.
class SkippableCamera : public Component {
public:
    void Describe(Fields& fields) override;

    // Ends when the blend away from `fromCamera`, or else from the live camera, is over or has been cut short.
    virtual Task<> TransitionTo(Ref<VirtualCamera> fromCamera = nullptr);

private:
    void OnCreate() override;

    Task<> OnCameraActivated(VirtualCamera* targetCamera, VirtualCamera* activeCamera);
    Task<> Skip();

    Ref<VirtualCamera> camera;
    std::string skipCameraName = "CutCamera";
    Ref<VirtualCamera> skipCameraInstance;
    bool transitioning = false;
};

} // namespace Cameras
