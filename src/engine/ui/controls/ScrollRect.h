#pragma once

#include "engine/ui/controls/Slider.h"

// A view, this object's rect, onto a larger child that the player drags about. It coasts after a flick, and springs
// back when pulled past its ends.
class ScrollRect : public Component, public IDragHandler {
public:
    void Describe(Fields& fields) override;

    RectTransform& GetContent() const { return *content; }
    Scrollbar* HorizontalScrollbar() const { return scrollbars[0].Get(); }
    Scrollbar* VerticalScrollbar() const { return scrollbars[1].Get(); }

    // From (0, 0) with the content's bottom left in view to (1, 1) with its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    // In content units a second.
    Vec2 Velocity() const { return velocity; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    // How much larger than the view the content is, and how far its bottom left lies beyond the view's.
    Vec2 Excess() const { return glm::max(content->Size() - GetRectTransform().Size(), Vec2(0)); }
    Vec2 Scrolled() const;

    // The move that would bring the content back between its ends.
    Vec2 Overshoot() const;
    void MoveContent(Vec2 offset);
    void ScrollAxisTo(int axis, float position);

    Ref<RectTransform> content;
    std::array<Ref<Scrollbar>, 2> scrollbars;
    bool horizontal = true;
    bool vertical = true;
    Vec2 velocity;
    Vec2 lastPointer;
    Vec2 lastPosition;
    bool dragging = false;
    bool syncingScrollbars = false;
};
