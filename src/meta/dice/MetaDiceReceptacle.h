#pragma once

#include "engine/render/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "meta/buildings/Building.h"
#include "meta/flyby/UIFlyByHelper.h"

namespace Meta {

// The slot above a building, which turns a die into the building's resource.
class MetaDiceReceptacle : public Component {
public:
    void Describe(Fields& fields) override;

    void Set(Building& served, AudioManager& audio, UI::Utilities::UIFlyByHelper& flyBy);

    bool Accepts(const MetaDraggableDie& die) const;
    void SetHighlight(const MetaDraggableDie& die);
    void UnsetHighlight();
    void AddDie(MetaDraggableDie& die);

private:
    void OnUpdate() override;

    Ref<SpriteRenderer> spriteRenderer;
    Ref<SceneObject> highlight;
    Ref<SceneObject> content;
    Ref<BoxCollider> collider;
    Vec3 offsetPosition{0};
    Vec3 offsetRotation{0};

    Ref<Building> building;
    AudioManager* audioManager = nullptr;
    UI::Utilities::UIFlyByHelper* flyByHelper = nullptr;
    // Its collider then stays out of the way of a neighbour's that takes the die.
    bool refusesHeldDie = false;
};

} // namespace Meta
