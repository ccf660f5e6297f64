#pragma once

#include "engine/di/Container.h"
#include "engine/scene/Transform.h"
#include "foundation/services/cameras/CameraFacade.h"

#include <optional>

namespace UI::Core::Character {

// Keeps a widget over a place in the world. It moves once the camera has, so that it never trails a frame behind.
// An override of a hook calls this class's too.
class FollowTargetUI : public Component {
public:
    void Construct(Container& container) override { container.Inject(cameraFacade); }

    Ref<Transform> Target() const { return target; }
    void SetTarget(Ref<Transform> value) { target = value; }

    // Whether the widget is destroyed when it has no target, instead of staying at the last known place.
    bool RemoveTargetless() const { return removeTargetless; }
    void SetRemoveTargetless(bool value) { removeTargetless = value; }

    std::optional<Vec3> WorldPos() const { return worldPos; }
    void SetWorldPos(std::optional<Vec3> value) { worldPos = value; }

protected:
    void OnEnable() override;
    void OnDisable() override { cameraMoved.End(); }

private:
    void Follow();

    Cameras::CameraFacade* cameraFacade = nullptr;
    Ref<Transform> target;
    bool removeTargetless = false;
    std::optional<Vec3> worldPos;
    Subscription cameraMoved;
};

} // namespace UI::Core::Character
