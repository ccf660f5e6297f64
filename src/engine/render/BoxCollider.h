#pragma once

#include "engine/scene/Transform.h"

#include <optional>

// A box in its object's space that rays can hit, while it is enabled.
class BoxCollider : public Component {
public:
    void Describe(Fields& fields) override;

    // How many lengths of its direction a ray travels before it enters. One that starts inside never does.
    std::optional<float> Intersect(const Ray& ray) const;

    Vec3 center;
    Vec3 size{1};

protected:
    void OnEnable() override;
    void OnDisable() override;
};

struct RayHit {
    Ref<BoxCollider> collider;
    Vec3 point;
    float distance = 0;
};

// The nearest collider along a ray, among those on the given layers.
std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers = {});
