#pragma once

#include "engine/scene/Transform.h"

#include <optional>

// The objects that a virtual camera keeps in the picture, each with a radius around it.
class TargetGroup : public Component {
public:
    void Describe(Fields& fields) override;

    // A member of weight 0 is ignored, as is one that has been destroyed.
    void AddMember(Transform& target, float weight, float radius);
    void RemoveMember(const Transform& target);

    // The nearest place from which a camera, turned this way, sees every member. `halfExtent` holds the tangents of
    // half its two angles of view. Nothing if the group is empty.
    std::optional<Vec3> Viewpoint(Quat rotation, Vec2 halfExtent, float minDistance) const;

private:
    struct Member {
        void Describe(Fields& fields);

        Ref<Transform> target;
        float weight = 1;
        float radius = 0;
    };

    std::vector<Member> members;
};
