#pragma once

#include "engine/ui/controls/ScrollRect.h"

namespace Orrelin::UI {

// Tells a UIScrollRect that the scrollbar on its object is being dragged.
class UIScrollbarListener : public Component, public IDragHandler {
public:
    bool IsUsed() const { return isUsed; }

    void OnBeginDrag(const PointerEvent& /*event*/) override { isUsed = true; }
    void OnEndDrag(const PointerEvent& /*event*/) override { isUsed = false; }

private:
    void OnDisable() override { isUsed = false; }

    bool isUsed = false;
};

// Keeps a child of a UIScrollRect's content out of the snapping.
class UIScrollRectElementIgnore : public Component {};

// A scroll view that can bring a child to its focus point and hold it there until the next drag. With `autoFocus` it
// snaps to the nearest child once it has slowed down.
class UIScrollRect : public ScrollRect {
public:
    enum class EFocusPoint : std::uint8_t {
        TopLeft,
        TopCenter,
        TopRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        BottomLeft,
        BottomCenter,
        BottomRight,
    };

    void Describe(Fields& fields) override;

    void Focus(const RectTransform* rt, bool immediate);

    // The scroll position that shows a descendant of the content at the focus point, or as near as the ends allow.
    std::optional<Vec2> TryCalculateNormalizedPosition(const RectTransform* rt) const;
    std::optional<Vec2> TryFindClosestChild() const;

    // From (0, 0) at the top left of the view to (1, 1) at its bottom right.
    Vec2 GetFocusOffset() const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    EFocusPoint focusPoint = EFocusPoint::MiddleCenter;
    float focusSmoothTime = 0.5F;
    float focusMaxSpeed = 2.5F;
    float focusVelocitySnap = 50;
    bool autoFocus = false;
    bool forceSingleTouch = false;

    bool isDragging = false;
    bool isFocusing = false;
    Vec2 targetNormalizedPosition;
    Vec2 currentVelocity;
    int pointerId = -1;
    Ref<UIScrollbarListener> uiScrollbarHorizontal;
    Ref<UIScrollbarListener> uiScrollbarVertical;
};

} // namespace Orrelin::UI
