/*
 * Moves a die between its slot in the tray and the pointer, and hands it to a receptacle when it
 * is let go over one that accepts it. A press starts the drag, and a release seen by the event or
 * by the frame update ends it through the same drop. Each frame of a drag casts a ray from the
 * pointer, and the collider it notes decides both the pose of the die and who receives it. The
 * tray slot is only a goal, towards which the update glides the die while it is not held.
 */
#include "meta/dice/MetaDraggableDie.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "foundation/data/dice/MetaDie.h"
#include "foundation/services/audio/AudioManager.h"
#include "meta/dice/MetaDiceReceptacle.h"
#include "meta/dice/MetaDiceTray.h"

namespace Meta {

namespace {

constexpr float HeightOverReceptacle = 0.5F;
constexpr float HeightOverGround = 1;

} // namespace

void MetaDraggableDie::Describe(Fields& fields) {
    fields.Required("metaDiceFaceCollection", metaDiceFaceCollection);
    fields.Required("transformShadow", transformShadow);
    fields.Required("dieAnimation", dieAnimation);
    fields.Required("diceRenderer", diceRenderer);
    fields.Required("spriteRendereDieFace", spriteRendereDieFace);
    fields.Required("mask", mask);
    fields.Optional("dragLerpSpeed", dragLerpSpeed);
    fields.Optional("positionLerpSpeed", positionLerpSpeed);
    fields.Optional("rotationLerpSpeed", rotationLerpSpeed);
    fields.Optional("wobbleSpeed", wobbleSpeed);
    fields.Optional("shadowOffset", shadowOffset);
    fields.Optional("shadowHeight", shadowHeight);
    fields.Optional("rotationDiceTray", rotationDiceTray);
    fields.Optional("rotationGround", rotationGround);
    fields.Required("audioDice", audioDice);
    fields.Optional("grabSfx", grabSfx);
    fields.Optional("returnSfx", returnSfx);
}

void MetaDraggableDie::Construct(Container& container) {
    container.Inject(audioManager);
}

void MetaDraggableDie::OnSpawned(std::shared_ptr<::MetaDie> die, Factory& owner) {
    metaDie = std::move(die);
    pool = &owner;
    active = true;

    const DiceFaces& faces = *metaDiceFaceCollection->GetDiceFaces(metaDie->DiceType());
    // Values count from 1 and faces from 0, so a 6 on a six-faced die takes item 5. A value
    // outside the range leaves the sprite as it was.
    if (const int value = metaDie->Value(); value >= 1 && value <= faces.Count()) {
        spriteRendereDieFace->sprite = faces.Item(value - 1);
    }
    diceRenderer->material = faces.DiceMaterial();
}

void MetaDraggableDie::OnDespawned() {
    pool = nullptr;
    metaDie.reset();
    dragging = false;
}

// The die is expended first, since OnDespawned lets go of metaDie. It also clears pool, so a
// second call does nothing.
void MetaDraggableDie::Despawn(bool expend) {
    if (expend && metaDie) {
        metaDie->Expend();
    }
    if (pool) {
        pool->Despawn(*this);
    }
}

void MetaDraggableDie::PlayAnimation() {
    dieAnimation->Play();
    audioManager->PlaySound(audioDice);
}

// Without instant only the goal changes, and OnUpdate moves the die there over the next frames.
void MetaDraggableDie::SetDiceTrayPosition(Vec3 position, bool instant) {
    diceTrayPosition = position;
    if (instant) {
        GetTransform().SetLocalPosition(position);
        GetTransform().SetLocalRotation(Math::Euler(rotationDiceTray));
    }
}

void MetaDraggableDie::OnPointerDown(const PointerEvent& /*event*/) {
    // A second press during a drag neither repeats the sound nor raises the event again.
    if (!std::exchange(dragging, true)) {
        if (grabSfx != nullptr) {
            audioManager->PlaySound(grabSfx);
        }
        OnDieGrapped.Raise(*this);
    }
}

void MetaDraggableDie::OnPointerUp(const PointerEvent& /*event*/) {
    Drop();
}

void MetaDraggableDie::OnUpdate() {
    // Ends the drag even when no pointer-up event reached this die.
    if (dragging && !Input::IsPointerHeld()) {
        Drop();
    }
    // Checked after the drop, because a die that went back to its pool during it has no metaDie
    // left.
    if (!metaDie) {
        return;
    }

    Transform& transform = GetTransform();
    // This is the distance covered since the last update, not a speed per second. It is taken
    // before this frame's move, so the wobble follows the previous one.
    velocity = transform.Position() - lastPosition;
    lastPosition = transform.Position();
    if (dragging) {
        FollowPointer();
    } else {
        // Covers a share of what is left: at speed 10 and a frame of 0.02 seconds, a fifth of the
        // way.
        transform.SetLocalPosition(
            Math::Lerp(transform.LocalPosition(), diceTrayPosition, Time::Delta() * positionLerpSpeed));
        TurnAsInTray();
    }

    const Vec3 position = transform.Position();
    // Set in world space after the die has moved, so the shadow follows it in x and z but keeps
    // its own height and lies flat however the die turns.
    transformShadow->SetPosition(Vec3(position.x, shadowHeight, position.z) + shadowOffset);
    transformShadow->SetRotation(Math::Euler({90, 0, 0}));
}

void MetaDraggableDie::Drop() {
    // Pointer-up and OnUpdate may both report one release, and only the first gets past this.
    if (!std::exchange(dragging, false)) {
        return;
    }
    // Looked up afresh, because a flick may reach the building and end in one frame.
    CastAtPointer();
    // The receptacle is settled before listeners run, so what they change cannot alter the choice.
    // They hear of the drop first, then of the allocation, and only then does the receptacle get
    // the die.
    MetaDiceReceptacle* receptacle = HitReceptacle();
    OnDieDropped.Raise(*this);
    if (receptacle != nullptr) {
        OnDieAllocated.Raise(*this);
        receptacle->AddDie(*this);
    } else if (returnSfx != nullptr) {
        audioManager->PlaySound(returnSfx);
    }
}

void MetaDraggableDie::FollowPointer() {
    Transform& transform = GetTransform();
    Vec3 target = CastAtPointer();
    if (currentHitCollider && currentHitCollider->GetComponent<MetaDiceTray>() != nullptr) {
        TurnAsInTray();
    } else {
        const MetaDiceReceptacle* receptacle = HitReceptacle();
        target = receptacle != nullptr ? receptacle->GetTransform().Position() + Math::Up * HeightOverReceptacle
                                       : target + Math::Up * HeightOverGround;
        // Movement along z tips the die about x, and movement along x turns it about y and z four
        // times as strongly. With wobbleSpeed 10, a step of (0.1, 0, 0.2) adds (2, 4, 4) degrees
        // to rotationGround.
        const Vec3 wobble = Vec3(velocity.z, 4 * velocity.x, 4 * velocity.x) * wobbleSpeed;
        transform.SetRotation(
            Math::Slerp(transform.Rotation(), Math::Euler(wobble + rotationGround), Time::Delta() * rotationLerpSpeed));
    }
    transform.SetPosition(Math::Lerp(transform.Position(), target, Time::Delta() * dragLerpSpeed));
}

void MetaDraggableDie::TurnAsInTray() {
    Transform& transform = GetTransform();
    transform.SetLocalRotation(
        Math::Slerp(transform.LocalRotation(), Math::Euler(rotationDiceTray), Time::Delta() * rotationLerpSpeed));
}

Vec3 MetaDraggableDie::CastAtPointer() {
    const std::optional<RayHit> hit = Raycast(Camera::Main()->ScreenRay(Input::PointerPosition()), mask);
    currentHitCollider = hit ? &*hit->collider : nullptr;
    return hit ? hit->point : Vec3(0);
}

// Relies on the collider noted by the latest CastAtPointer, so that must run first.
MetaDiceReceptacle* MetaDraggableDie::HitReceptacle() const {
    auto* receptacle = currentHitCollider ? currentHitCollider->GetComponent<MetaDiceReceptacle>() : nullptr;
    return receptacle != nullptr && receptacle->Accepts(*this) ? receptacle : nullptr;
}

} // namespace Meta
