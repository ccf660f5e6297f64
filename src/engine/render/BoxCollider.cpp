/*
 * Finds where rays enter boxes placed by their transforms. Enabled colliders sit in a shared
 * active list, which Raycast walks with a unit ray, asking Intersect for a distance and keeping
 * the smallest. Intersect works in the box's own space, where its faces line up with the axes.
 */
#include "engine/render/BoxCollider.h"

#include "engine/content/Fields.h"
#include "engine/render/ActiveList.h"

void BoxCollider::Describe(Fields& fields) {
    fields.Optional("center", center);
    fields.Optional("size", size);
}

void BoxCollider::OnEnable() {
    ActiveList<BoxCollider>::Add(this);
}

void BoxCollider::OnDisable() {
    ActiveList<BoxCollider>::Remove(this);
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const Mat4& toWorld = GetTransform().LocalToWorld();
    // A transform flattened by a zero scale has no inverse.
    if (glm::determinant(toWorld) == 0) {
        return std::nullopt;
    }
    const Mat4 toLocal = glm::inverse(toWorld);
    const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1)) - center;
    // Left unnormalised, so that distances stay in lengths of the given ray even when the
    // transform scales.
    const Vec3 direction = toLocal * Vec4(ray.direction, 0);
    const Vec3 half = glm::abs(size) / 2.0F;

    float leaves = std::numeric_limits<float>::infinity();
    float enters = -leaves;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] != 0) {
            // The face the ray heads for: with half 1, origin -5 and direction 2, it enters at (-1
            // + 5) / 2 = 2 and leaves at (1 + 5) / 2 = 3.
            const float side = std::copysign(half[axis], direction[axis]);
            enters = std::max(enters, (-side - origin[axis]) / direction[axis]);
            leaves = std::min(leaves, (side - origin[axis]) / direction[axis]);
        } else if (std::abs(origin[axis]) > half[axis]) {
            return std::nullopt;
        }
    }
    return enters >= 0 && enters <= leaves ? std::optional(enters) : std::nullopt;
}

std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers) {
    const Ray unit{ray.origin, Math::Normalized(ray.direction)};
    std::optional<RayHit> nearest;
    for (BoxCollider* collider : ActiveList<BoxCollider>::All()) {
        const auto distance = layers.Contains(collider->Object().Layer()) ? collider->Intersect(unit) : std::nullopt;
        if (distance && (!nearest || *distance < nearest->distance)) {
            nearest = {collider, unit.origin + unit.direction * *distance, *distance};
        }
    }
    return nearest;
}
