/*
 * Keeps a list of weighted targets and works out where a camera of a given rotation must stand to
 * see them. A weight only decides whether a member counts, not how much.
 */
#include "engine/camera/TargetGroup.h"

#include "engine/content/Fields.h"

#include <limits>

void TargetGroup::Member::Describe(Fields& fields) {
    fields.Required("target", target);
    fields.Optional("weight", weight);
    fields.Optional("radius", radius);
}

void TargetGroup::Describe(Fields& fields) {
    fields.Optional("members", members);
}

void TargetGroup::AddMember(Transform& target, float weight, float radius) {
    // Adding a target again thus replaces its weight and radius instead of listing it twice.
    RemoveMember(target);
    members.push_back({&target, weight, radius});
}

void TargetGroup::RemoveMember(const Transform& target) {
    std::erase_if(members,
                  [&target](const Member& member) { return !member.target || member.target.Get() == &target; });
}

// Pushes the four sides of the view in until each touches a member; the camera stands where opposite sides meet.
std::optional<Vec3> TargetGroup::Viewpoint(Quat rotation, Vec2 halfExtent, float minDistance) const {
    constexpr float Infinity = std::numeric_limits<float>::infinity();

    Vec2 upper(-Infinity);
    Vec2 lower(Infinity);
    float nearest = Infinity;
    for (const Member& member : members) {
        if (member.target && member.weight > 0) {
            // In the camera's own axes, where z grows ahead of it.
            const Vec3 point = glm::inverse(rotation) * member.target->Position();
            // Slides the member along a side of the view to depth 0. The root widens the radius,
            // as a slanted side touches a sphere off its middle.
            const Vec2 reach = member.radius * glm::sqrt(1.0F + halfExtent * halfExtent) - halfExtent * point.z;
            upper = glm::max(upper, Vec2(point) + reach);
            lower = glm::min(lower, Vec2(point) - reach);
            nearest = std::min(nearest, point.z);
        }
    }
    if (nearest == Infinity) {
        return std::nullopt;
    }
    // The sides meet where their gap closes. A lone member at the origin with radius 1 and
    // tangents of 1 gives sides at ±1.41 and a depth of -1.41, so the camera stands 1.41 behind
    // it.
    const Vec2 depth = (lower - upper) / (2.0F * halfExtent);
    return rotation * Vec3((upper + lower) / 2.0F, std::min({depth.x, depth.y, nearest - minDistance}));
}
