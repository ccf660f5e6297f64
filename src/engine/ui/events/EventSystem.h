#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"

class Graphic;

// Runs once a frame beside the event system's own handling of the pointer, when it is on the same object.
class InputModule : public Component {
public:
    virtual void Process() = 0;
};

// Turns pointer input into events for the objects under it. Each scene has one; the one enabled last is in charge.
class EventSystem : public Component {
public:
    // Null if no scene has one.
    static EventSystem* Current();

    void Describe(Fields& fields) override;

    // Replaces the contents of `hits` with the objects under a screen point, front to back: graphics, then the
    // nearest collider on the `worldLayers` that the main camera sees there.
    void RaycastAll(Vec2 point, std::vector<SceneObject*>& hits) const;

    // The object that would hear a press at this point, or null.
    SceneObject* PressTargetAt(Vec2 point) const;

    // Delivers an event to the handlers on exactly this object.
    static void Execute(SceneObject& object, PointerEventKind kind, const PointerEvent& event);

private:
    // One mouse or finger.
    struct Pointer {
        PointerEvent event;
        Ref<SceneObject> hovered;
        Ref<SceneObject> pressed;
        Ref<SceneObject> draggable;
        bool dragging = false;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Process();
    SceneObject* FrontHit(Vec2 point) const;
    static void Hover(Pointer& pointer, SceneObject* hit);
    static void Press(Pointer& pointer, SceneObject* hit);
    static void Move(Pointer& pointer);
    static void Release(Pointer& pointer, SceneObject* hit);

    LayerMask worldLayers{0};
    std::map<int, Pointer> pointers;
    mutable std::vector<Graphic*> graphicHits;
};
