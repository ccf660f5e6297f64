/*
 * Converts the frame's pointer inputs into enter, press, click and drag events on scene objects.
 * For each input, Process finds the front object, updates hovering, then presses, moves or
 * releases, with the state kept per pointer id between frames. Targets are found by climbing from
 * the hit object to the nearest one with a handler of the wanted family, and Execute hands the
 * event to the handlers on that one object. Input modules on the same object run after the
 * pointers.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/content/Fields.h"
#include "engine/render/ActiveList.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <ranges>

namespace {

// In canvas units: a finger never lands and lifts on quite the same spot.
constexpr float DragThreshold = 14;

// The handler interfaces do not derive from Component, so this is a sideways cast that succeeds
// when the component's own class derives from both. A disabled component counts as having no
// handler.
template <class Handler>
Handler* AsHandler(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

// The search starts at the object itself. An object whose handlers are all disabled is passed over
// in favour of its parent; a null start gives null.
template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    while (object != nullptr &&
           std::ranges::none_of(object->Components(), [](const auto& c) { return AsHandler<Handler>(*c); })) {
        object = object->Parent();
    }
    return object;
}

template <class Handler, class... Args>
void Deliver(const SceneObject& object, void (Handler::*method)(const Args&...), const Args&... args) {
    // By index, because a handler may add components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        // Asked again for each component as its turn comes, so a handler that disables a later one
        // keeps the event from it.
        if (auto* handler = AsHandler<Handler>(*object.Components()[i])) {
            Log::Guard([&] { (handler->*method)(args...); });
        }
    }
}

void ExecuteIfAlive(const Ref<SceneObject>& object, PointerEventKind kind, const PointerEvent& event) {
    if (object) {
        EventSystem::Execute(*object, kind, event);
    }
}

} // namespace

EventSystem* EventSystem::Current() {
    const std::span<EventSystem* const> all = ActiveList<EventSystem>::All();
    return all.empty() ? nullptr : all.back();
}

void EventSystem::Describe(Fields& fields) {
    fields.Optional("worldLayers", worldLayers);
}

void EventSystem::RaycastAll(Vec2 point, std::vector<SceneObject*>& hits) const {
    graphicHits.clear();
    for (const Canvas* canvas : Canvas::Sorted() | std::views::reverse) {
        canvas->Raycast(point, graphicHits);
    }
    hits.clear();
    for (const Graphic* graphic : graphicHits) {
        hits.push_back(&graphic->Object());
    }
    if (const Camera* camera = Camera::Main()) {
        if (const std::optional<RayHit> hit = Raycast(camera->ScreenRay(point), worldLayers)) {
            hits.push_back(&hit->collider->Object());
        }
    }
}

SceneObject* EventSystem::PressTargetAt(Vec2 point) const {
    return NearestWith<IPressHandler>(FrontHit(point));
}

void EventSystem::Execute(SceneObject& object, PointerEventKind kind, const PointerEvent& event) {
    switch (kind) {
    case PointerEventKind::Enter:
        return Deliver(object, &IHoverHandler::OnPointerEnter, event);
    case PointerEventKind::Exit:
        return Deliver(object, &IHoverHandler::OnPointerExit, event);
    case PointerEventKind::Down:
        return Deliver(object, &IPressHandler::OnPointerDown, event);
    case PointerEventKind::Up:
        return Deliver(object, &IPressHandler::OnPointerUp, event);
    case PointerEventKind::Click:
        return Deliver(object, &IPressHandler::OnPointerClick, event);
    case PointerEventKind::BeginDrag:
        return Deliver(object, &IDragHandler::OnBeginDrag, event);
    case PointerEventKind::Drag:
        return Deliver(object, &IDragHandler::OnDrag, event);
    case PointerEventKind::EndDrag:
        return Deliver(object, &IDragHandler::OnEndDrag, event);
    case PointerEventKind::Select:
        return Deliver(object, &ISelectHandler::OnSelect, event);
    case PointerEventKind::Deselect:
        return Deliver(object, &ISelectHandler::OnDeselect, event);
    case PointerEventKind::Move:
        return Deliver(object, &ISelectHandler::OnMove, event);
    }
}

void EventSystem::OnCreate() {
    Listen(Engine::Phase(FramePhase::PointerEvents), &EventSystem::Process);
}

void EventSystem::OnEnable() {
    ActiveList<EventSystem>::Add(this);
}

void EventSystem::OnDisable() {
    ActiveList<EventSystem>::Remove(this);
}

void EventSystem::Process() {
    // Each event system listens to the phase, so without this check two enabled ones would both
    // deliver the same input.
    if (Current() != this) {
        return;
    }
    for (const PointerInput& input : Input::PointerInputs()) {
        Pointer& pointer = pointers[input.pointerId];
        pointer.event.pointerId = input.pointerId;
        pointer.event.position = input.position;
        SceneObject* hit = FrontHit(input.position);
        // Hovering is settled first, so an object hears Enter before Down.
        Hover(pointer, hit);
        if (input.kind == PointerInput::Kind::Down) {
            Press(pointer, hit);
        } else if (input.kind == PointerInput::Kind::Move) {
            Move(pointer);
        } else {
            Release(pointer, hit);
            // A lifted finger is nowhere, so what it hovered hears Exit and its state is dropped,
            // while the mouse keeps hovering. The erase comes last because `pointer` refers into
            // the map.
            if (input.pointerId != PointerInput::Mouse) {
                Hover(pointer, nullptr);
                pointers.erase(input.pointerId);
            }
        }
    }
    Deliver(Object(), &InputModule::Process);
}

// The canvases come front first, and each puts its own hits front first, so the first canvas that is hit at all holds
// the answer: the canvases behind it and the world are not asked.
SceneObject* EventSystem::FrontHit(Vec2 point) const {
    graphicHits.clear();
    for (const Canvas* canvas : Canvas::Sorted() | std::views::reverse) {
        canvas->Raycast(point, graphicHits);
        if (!graphicHits.empty()) {
            return &graphicHits.front()->Object();
        }
    }
    if (const Camera* camera = Camera::Main()) {
        if (const std::optional<RayHit> hit = Raycast(camera->ScreenRay(point), worldLayers)) {
            return &hit->collider->Object();
        }
    }
    return nullptr;
}

void EventSystem::Hover(Pointer& pointer, SceneObject* hit) {
    SceneObject* target = NearestWith<IHoverHandler>(hit);
    // The objects with handlers are compared, not the hits: moving between two plain children of
    // one hoverable parent sends nothing.
    if (target != pointer.hovered.Get()) {
        ExecuteIfAlive(std::exchange(pointer.hovered, target), PointerEventKind::Exit, pointer.event);
        ExecuteIfAlive(pointer.hovered, PointerEventKind::Enter, pointer.event);
    }
}

void EventSystem::Press(Pointer& pointer, SceneObject* hit) {
    // A release can get lost, such as outside the window.
    Release(pointer, nullptr);
    // Set after the release above, so that a late Up still carries the position of its own press.
    pointer.event.pressPosition = pointer.event.position;
    // The two can differ: a press on a button in a draggable list makes the button `pressed` and
    // the list `draggable`.
    pointer.pressed = NearestWith<IPressHandler>(hit);
    pointer.draggable = NearestWith<IDragHandler>(hit);
    ExecuteIfAlive(pointer.pressed, PointerEventKind::Down, pointer.event);
}

void EventSystem::Move(Pointer& pointer) {
    const PointerEvent& event = pointer.event;
    // At a scale factor of 2 the pointer has to travel more than 28 pixels.
    if (pointer.draggable && !pointer.dragging &&
        glm::distance(event.position, event.pressPosition) > DragThreshold * Canvas::ScaleFactor()) {
        pointer.dragging = true;
        Execute(*pointer.draggable, PointerEventKind::BeginDrag, event);
        // The drag belongs to another object, so the pressed one hears Up now; with `pressed`
        // emptied, the release brings it no Click.
        if (pointer.pressed != pointer.draggable) {
            ExecuteIfAlive(std::exchange(pointer.pressed, nullptr), PointerEventKind::Up, event);
        }
    }
    // The move that begins a drag also reaches this point, so BeginDrag is followed at once by a
    // Drag.
    if (pointer.dragging) {
        ExecuteIfAlive(pointer.draggable, PointerEventKind::Drag, event);
    }
}

void EventSystem::Release(Pointer& pointer, SceneObject* hit) {
    const Ref<SceneObject> pressed = std::exchange(pointer.pressed, nullptr);
    const Ref<SceneObject> dragged = std::exchange(pointer.draggable, nullptr);
    // Decided before Up goes out, since its handlers may change the hierarchy. With a null hit and
    // nothing pressed this is true, but ExecuteIfAlive then has no object to send Click to.
    const bool isClick = pressed.Get() == NearestWith<IPressHandler>(hit);
    ExecuteIfAlive(pressed, PointerEventKind::Up, pointer.event);
    if (isClick) {
        ExecuteIfAlive(pressed, PointerEventKind::Click, pointer.event);
    }
    if (std::exchange(pointer.dragging, false)) {
        ExecuteIfAlive(dragged, PointerEventKind::EndDrag, pointer.event);
    }
}
