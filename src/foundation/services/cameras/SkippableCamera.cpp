/*
 * Runs a blend to a virtual camera as a task and lets a cancelled sequence replace the blend with
 * a cut. TransitionTo switches the camera on, waits until the old one is no longer live and
 * switches it off again. On a cancel, Skip puts a copy of higher priority in the same place, lets
 * it go live, and then hands over to the real camera.
 */
#include "foundation/services/cameras/SkippableCamera.h"

#include "engine/camera/CameraDriver.h"
#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"
#include "foundation/services/SkippableSequence.h"

namespace Cameras {

VirtualCamera* VirtualCameraUtility::FirstLiveCamera() {
    for (int i = 0; i < VirtualCamera::Count(); ++i) {
        if (VirtualCamera::At(i)->IsLive()) {
            return VirtualCamera::At(i);
        }
    }
    return nullptr;
}

void SkippableCamera::Describe(Fields& fields) {
    fields.Required("camera", camera);
    fields.Optional("skipCameraName", skipCameraName);
}

void SkippableCamera::OnCreate() {
    Listen(Ref<CameraDriver>(CameraDriver::FirstActive())->onCameraActivated, &SkippableCamera::OnCameraActivated);
    // The camera is off at rest. TransitionTo and Skip both switch it on for a while and end by
    // restoring this.
    camera->Object().SetActive(false);
}

Task<> SkippableCamera::OnCameraActivated(VirtualCamera* targetCamera, VirtualCamera* activeCamera) {
    const bool isOurs = targetCamera == camera.Get() || targetCamera->ParentCamera() == camera.Get();
    // The copy's own SkippableCamera lasts until the end of the frame in which it was made.
    const bool isCut = skipCameraInstance || camera->Name() == skipCameraName ||
                       (activeCamera != nullptr && activeCamera->Name() == skipCameraName);
    // TransitionTo switches the camera on itself, so without the `transitioning` test its own
    // activation could begin a second transition.
    if (isOurs && !isCut && !transitioning) {
        co_await TransitionTo(activeCamera);
    }
}

Task<> SkippableCamera::TransitionTo(Ref<VirtualCamera> fromCamera) {
    transitioning = true;
    const Utility::SkippableSequence sequence;
    // The callback tests its reference because the component may be gone by the time of a cancel.
    // Skip runs as a task of its own, so it does not depend on this one going on.
    sequence.OnCancel([self = Ref<SkippableCamera>(this)] {
        if (self) {
            self->Start(self->Skip());
        }
    });

    if (fromCamera) {
        fromCamera->Object().SetActive(false);
    } else {
        // The live camera is looked up before ours is switched on, so that ours is not the one
        // found by that. It is only watched, not switched off.
        fromCamera = VirtualCameraUtility::FirstLiveCamera();
    }
    camera->Object().SetActive(true);
    co_await NextFrame();
    // The wait also ends if the old camera is destroyed, or if there was none to begin with.
    co_await WaitWhile([fromCamera] { return fromCamera && fromCamera->IsLive(); }, sequence.Token());

    camera->Object().SetActive(false);
    transitioning = false;
}

Task<> SkippableCamera::Skip() {
    if (skipCameraInstance) {
        co_return;
    }
    Transform* parent = camera->GetTransform().Parent();
    SceneObject& copy = camera->Object().Clone(parent != nullptr ? *parent : Object().GetScene().Root());
    copy.SetName(skipCameraName);
    // With the same parent and the same local pose, the copy sees just what the camera would see
    // at the end of the blend.
    copy.GetTransform().SetLocalPosition(camera->GetTransform().LocalPosition());
    copy.GetTransform().SetLocalRotation(camera->GetTransform().LocalRotation());
    skipCameraInstance = copy.GetComponent<VirtualCamera>();
    // Both cameras are about to be on, and the higher priority makes the copy win over the
    // original.
    skipCameraInstance->priority = camera->priority + 1;
    copy.SetActive(true);
    if (auto* twin = copy.GetComponent<SkippableCamera>()) {
        twin->Destroy();
    }
    camera->Object().SetActive(true);

    // Neither camera goes live if one of a higher priority is about, and then there is nothing to wait for.
    co_await WaitWhile(
        [this] { return VirtualCamera::Best() == skipCameraInstance.Get() && !skipCameraInstance->IsLive(); });
    skipCameraInstance->Object().SetActive(false);
    // With no best camera nothing could take over from the copy, so the wait gives up rather than
    // last forever.
    co_await WaitWhile([this] { return skipCameraInstance->IsLive() && VirtualCamera::Best() != nullptr; });
    // The copy is kept until this point because the waits above still ask it whether it is live.
    skipCameraInstance->Object().Destroy();
    co_await WaitWhile([this] { return VirtualCamera::Best() == camera.Get() && !camera->IsLive(); });
    camera->Object().SetActive(false);
}

} // namespace Cameras
