#pragma once

#include "engine/input/Input.h"

enum class PointerEventKind { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Select, Deselect, Move };

// What a handler learns of the pointer, in screen pixels.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    int pointerId = PointerInput::Mouse;
};

// A component hears the pointer by deriving from these. An event goes to the nearest object, from the one that was
// hit upwards, that has an enabled handler of its family.

class IPressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}

    // Follows OnPointerUp if the pointer is still over the object, and has not dragged another.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~IPressHandler() = default;
};

class IHoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}

protected:
    ~IHoverHandler() = default;
};

class IDragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~IDragHandler() = default;
};

// The pointer selects nothing: these come from an InputModule alone.
class ISelectHandler {
public:
    virtual void OnSelect(const PointerEvent& /*event*/) {}
    virtual void OnDeselect(const PointerEvent& /*event*/) {}
    virtual void OnMove(const PointerEvent& /*event*/) {}

protected:
    ~ISelectHandler() = default;
};
