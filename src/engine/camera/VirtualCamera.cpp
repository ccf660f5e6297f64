/*
 * Ranks the enabled virtual cameras and works out the shot that one of them gives. CameraDriver
 * asks Best for the camera to show and then calls its Aim. In the other direction, Count, At and
 * IsLive read the driver's live list, so a camera disabled in the middle of a blend is still
 * reported.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraDriver.h"
#include "engine/content/Fields.h"
#include "engine/render/ActiveList.h"

namespace {

std::vector<VirtualCamera*> Registered() {
    std::vector<VirtualCamera*> cameras;
    for (VirtualCamera* camera : ActiveList<VirtualCamera>::All()) {
        // Finds the first camera of equal or lower priority and inserts before it, so later ones
        // precede their equals, in agreement with Best. Priorities 10, 20 and 10 come out as 20,
        // the second 10, the first 10.
        cameras.insert(std::ranges::lower_bound(cameras, camera->priority, std::greater(), &VirtualCamera::priority),
                       camera);
    }
    if (const CameraDriver* driver = CameraDriver::FirstActive()) {
        for (const Ref<VirtualCamera>& camera : driver->LiveCameras()) {
            // Adds those that are disabled but still in a blend, leaving out destroyed ones and
            // those already listed.
            if (camera && std::ranges::find(cameras, camera.Get()) == cameras.end()) {
                cameras.push_back(camera.Get());
            }
        }
    }
    return cameras;
}

} // namespace

int VirtualCamera::Count() {
    return static_cast<int>(Registered().size());
}

VirtualCamera* VirtualCamera::At(int index) {
    // The list is built anew on each call, so an index holds only until cameras or blends change.
    // One out of range throws std::out_of_range.
    return Registered().at(index);
}

VirtualCamera* VirtualCamera::Best() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : ActiveList<VirtualCamera>::All()) {
        // With >=, the later of two equals wins.
        if (best == nullptr || camera->priority >= best->priority) {
            best = camera;
        }
    }
    return best;
}

void VirtualCamera::Describe(Fields& fields) {
    fields.Optional("priority", priority);
    fields.Optional("fieldOfView", fieldOfView);
    fields.Optional("follow", follow);
    fields.Optional("group", group);
    fields.Optional("framing", framing);
    fields.Optional("minDistance", minDistance);
    fields.Optional("offset", offset);
}

VirtualCamera* VirtualCamera::ParentCamera() const {
    // The search starts at the parent, so that this camera does not find itself.
    const SceneObject* parent = Object().Parent();
    return parent != nullptr ? parent->GetComponentInParent<VirtualCamera>() : nullptr;
}

bool VirtualCamera::IsLive() const {
    const CameraDriver* driver = CameraDriver::FirstActive();
    return driver != nullptr && std::ranges::count(driver->LiveCameras(), this, &Ref<VirtualCamera>::Get) > 0;
}

void VirtualCamera::OnEnable() {
    ActiveList<VirtualCamera>::Add(this);
}

void VirtualCamera::OnDisable() {
    ActiveList<VirtualCamera>::Remove(this);
}

Shot VirtualCamera::Aim(Vec2 halfExtent) const {
    Shot shot{GetTransform().Position(), GetTransform().Rotation(), fieldOfView};
    if (const auto viewpoint =
            group ? group->Viewpoint(shot.rotation, halfExtent * framing, minDistance) : std::nullopt) {
        shot.position = *viewpoint + offset;
    } else if (follow) {
        shot.position = follow->Position() + offset;
    }
    return shot;
}
