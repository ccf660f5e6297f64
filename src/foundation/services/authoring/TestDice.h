#pragma once

#include "engine/render/BoxCollider.h"
#include "engine/ui/events/PointerEvent.h"

namespace Test {

// A prototype of dragging a die: it hovers over the ground, snaps to a target, and sinks into it when let go there.
class TestDice : public Component, public IPressHandler {
public:
    void Describe(Fields& fields) override;

    void OnPointerDown(const PointerEvent& /*event*/) override { pressed = true; }
    void OnPointerUp(const PointerEvent& event) override;
    void OnComplete() const { Object().Destroy(); }

private:
    void OnUpdate() override;
    void FollowPointer(Vec3 velocity);
    void MoveTowards(Vec3 target, float share = 1) const;
    void TurnTowards(Quat target) const;
    bool IsOnAllocation() const;

    LayerMask mask;
    Ref<BoxCollider> groundCollider;
    std::vector<Ref<BoxCollider>> allocationColliders;
    Ref<Transform> transformShadow;
    float positionLerpSpeed = 0;
    float rotationLerpSpeed = 0;
    float wobbleSpeed = 0;
    Vec3 shadowOffset;
    float shadowHeight = 0;

    bool pressed = false;
    Vec3 lastPosition;
    Ref<BoxCollider> currentHitCollider;
};

} // namespace Test
