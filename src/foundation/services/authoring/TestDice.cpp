/*
 * Moves a draggable die each update in one of three ways: after the pointer while pressed, down
 * into an allocation collider once released there, or back to its parent's origin. The pointer
 * handlers change only the flag and the layers. FollowPointer records the collider under the
 * pointer, and that record decides what happens after the release.
 */
#include "foundation/services/authoring/TestDice.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace Test {

namespace {

constexpr Vec3 RestingTilt{10, 0, 0};
constexpr Vec3 CarriedTilt{70, 0, 0};
constexpr float SinkingShare = 0.05F;

} // namespace

void TestDice::Describe(Fields& fields) {
    fields.Optional("mask", mask);
    fields.Required("groundCollider", groundCollider);
    fields.Optional("allocationColliders", allocationColliders);
    fields.Required("transformShadow", transformShadow);
    fields.Required("positionLerpSpeed", positionLerpSpeed);
    fields.Required("rotationLerpSpeed", rotationLerpSpeed);
    fields.Optional("wobbleSpeed", wobbleSpeed);
    fields.Optional("shadowOffset", shadowOffset);
    fields.Optional("shadowHeight", shadowHeight);
}

void TestDice::OnPointerUp(const PointerEvent& /*event*/) {
    pressed = false;
    // This judges by the last raycast made while pressed, as no new one is made on release.
    if (IsOnAllocation()) {
        for (const Transform* child : GetTransform().Children()) {
            child->Object().SetLayer(0);
        }
    }
}

void TestDice::OnUpdate() {
    Transform& die = GetTransform();
    const Vec3 position = die.Position();
    // This is the distance moved since the previous update, not a speed per second. It is taken in
    // every state, so that a new drag does not start with a stale position.
    const Vec3 velocity = position - std::exchange(lastPosition, position);
    if (pressed) {
        FollowPointer(velocity);
    } else if (IsOnAllocation()) {
        // Only the height changes, and at a twentieth of the usual rate.
        MoveTowards({position.x, -1, position.z}, SinkingShare);
        TurnTowards(Math::Euler(CarriedTilt));
    } else {
        // The factor is a share of the way that is left, so the die slows as it nears home: a
        // speed of 10 and a frame of 0.02 seconds cover a fifth of it.
        die.SetLocalPosition(Math::Lerp(die.LocalPosition(), Vec3(0), Time::Delta() * positionLerpSpeed));
        TurnTowards(Math::Euler(RestingTilt));
    }
    transformShadow->SetPosition(Vec3(die.Position().x, shadowHeight, die.Position().z) + shadowOffset);
    transformShadow->SetRotation(Math::Euler({90, 0, 0}));
}

void TestDice::FollowPointer(Vec3 velocity) {
    const Ray ray = Ref<Camera>(Camera::Main())->ScreenRay(Input::PointerPosition());
    const RayHit hit = Raycast(ray, mask).value_or(RayHit());
    // IsOnAllocation reads this field, so it must be set before the call below.
    currentHitCollider = hit.collider;
    const bool onGround = hit.collider && hit.collider == groundCollider;
    if (!onGround && !IsOnAllocation()) {
        MoveTowards(hit.point);
        TurnTowards(Math::Euler(RestingTilt));
        return;
    }
    // Off the ground, IsOnAllocation has already proved the collider non-null. There the die aims
    // at the collider's own position rather than the point that was hit, which makes it snap.
    MoveTowards(onGround ? hit.point + Math::Up : hit.collider->GetTransform().Position() + Math::Up * 0.5F);
    TurnTowards(Math::Euler(Vec3(velocity.z, 0, velocity.x) * wobbleSpeed) * Math::Euler(CarriedTilt));
}

void TestDice::MoveTowards(Vec3 target, float share) const {
    GetTransform().SetPosition(
        Math::Lerp(GetTransform().Position(), target, Time::Delta() * positionLerpSpeed * share));
}

void TestDice::TurnTowards(Quat target) const {
    GetTransform().SetLocalRotation(
        Math::Slerp(GetTransform().LocalRotation(), target, Time::Delta() * rotationLerpSpeed));
}

bool TestDice::IsOnAllocation() const {
    // The first test keeps an empty reference in the list from matching when nothing was hit.
    return currentHitCollider && std::ranges::count(allocationColliders, currentHitCollider) > 0;
}

} // namespace Test
