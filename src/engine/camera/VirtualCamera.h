#pragma once

#include "engine/camera/TargetGroup.h"

// Where a camera stands and how much it sees.
struct Shot {
    Vec3 position{0};
    Quat rotation = Math::NoRotation;
    float fieldOfView = 60;
};

// A shot that the CameraDriver can give to the real camera. Of those enabled, the highest priority goes live, and of
// equals the one enabled last. It stands where its object does, unless it follows a target or frames a group.
class VirtualCamera : public Component {
public:
    // The enabled cameras, the one that should be live first; then any that a blend is still leaving.
    static int Count();
    static VirtualCamera* At(int index);

    // The one that should be live, or null.
    static VirtualCamera* Best();

    void Describe(Fields& fields) override;

    const std::string& Name() const { return Object().Name(); }

    // The nearest virtual camera above this one's object, or null.
    VirtualCamera* ParentCamera() const;

    // True while it is shown or is being blended from, even if it has been disabled meanwhile.
    bool IsLive() const;

    int priority = 10;
    float fieldOfView = 60;
    Ref<Transform> follow;
    // It keeps its object's rotation, and moves so that the whole group is in the picture.
    Ref<TargetGroup> group;
    // The share of the picture's width and height that the group may fill.
    Vec2 framing{1};
    float minDistance = 1;
    // Added to the place that following or framing gives.
    Vec3 offset{0};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraDriver;

    Shot Aim(Vec2 halfExtent) const;
};
