#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/di/MemoryPool.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/events/PointerEvent.h"
#include "foundation/GameTypes.h"

namespace Meta {

class MetaDiceReceptacle;

// A die that rests in the tray, follows the pointer while it is held, and is spent when dropped on a building.
class MetaDraggableDie : public Component, public IPressHandler {
public:
    using Factory = MemoryPool<MetaDraggableDie>;

    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

    // Null while it is in the pool.
    const std::shared_ptr<::MetaDie>& MetaDie() const { return metaDie; }

    // False once it has been dropped on a building.
    bool Active() const { return active; }
    void SetActive(bool value) { active = value; }

    void OnSpawned(std::shared_ptr<::MetaDie> die, Factory& owner);
    void OnDespawned();
    void Despawn(bool expend);

    void PlayAnimation();
    void SetDiceTrayPosition(Vec3 position, bool instant);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Event<MetaDraggableDie&> OnDieAllocated;
    Event<MetaDraggableDie&> OnDieGrapped;
    Event<MetaDraggableDie&> OnDieDropped;

private:
    void OnUpdate() override;

    void Drop();
    void FollowPointer();
    void TurnAsInTray();
    // Notes the collider under the pointer, and gives the point on it: the origin if there is none.
    Vec3 CastAtPointer();
    // Null unless that collider is of a receptacle that takes this die.
    MetaDiceReceptacle* HitReceptacle() const;

    MetaDiceFaceCollection* metaDiceFaceCollection = nullptr;
    Ref<Transform> transformShadow;
    Ref<ClipPlayer> dieAnimation;
    Ref<MeshRenderer> diceRenderer;
    Ref<SpriteRenderer> spriteRendereDieFace;
    LayerMask mask;
    float dragLerpSpeed = 20;
    float positionLerpSpeed = 10;
    float rotationLerpSpeed = 10;
    float wobbleSpeed = 0;
    Vec3 shadowOffset{0};
    float shadowHeight = 0;
    Vec3 rotationDiceTray{0};
    Vec3 rotationGround{0};
    AudioReference* audioDice = nullptr;
    // A die picked up clicks off the tray, and one let go anywhere but on a building clacks back into it.
    AudioReference* grabSfx = nullptr;
    AudioReference* returnSfx = nullptr;

    AudioManager* audioManager = nullptr;

    Ref<Factory> pool;
    std::shared_ptr<::MetaDie> metaDie;
    bool active = false;
    bool dragging = false;
    Vec3 velocity{0};
    Vec3 lastPosition{0};
    Ref<Component> currentHitCollider;
    Vec3 diceTrayPosition{0};
};

} // namespace Meta
