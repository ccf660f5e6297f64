/*
 * Scrolls a view so that a chosen child comes to rest at the focus point. A request, from Focus or
 * from the snapping in OnUpdate, is turned into a normalized scroll position and kept as the
 * target, which OnUpdate then approaches frame by frame. Dragging the view or one of its
 * scrollbars drops the target, and snapping may pick a new one once the view is slow enough.
 */
#include "ui-framework/UIScrollRect.h"

#include "engine/content/Fields.h"
#include "engine/ui/layout/Layout.h"

namespace Orrelin::UI {

namespace {

// Adds a listener only where the scrollbar has none, so enabling the view again reuses the one
// from before.
UIScrollbarListener* ListenerOf(const Scrollbar* scrollbar) {
    if (scrollbar == nullptr) {
        return nullptr;
    }
    auto* listener = scrollbar->GetComponent<UIScrollbarListener>();
    return listener != nullptr ? listener : &scrollbar->Object().AddComponent<UIScrollbarListener>();
}

bool IsBelow(const Transform& child, const Transform& ancestor) {
    return child.Parent() != nullptr && (child.Parent() == &ancestor || IsBelow(*child.Parent(), ancestor));
}

// Measured from the content's bottom left.
Rect BoundsIn(const RectTransform& content, const RectTransform& child) {
    // The box starts inside out, so the first corner sets both ends. All four corners are taken
    // because a rotated or scaled child need not have its extremes at two opposite ones.
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const Vec3& corner : child.WorldCorners()) {
        const Vec2 local = content.InverseTransformPoint(corner);
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    return {min - content.GetRect().min, max - min};
}

} // namespace

void UIScrollRect::Describe(Fields& fields) {
    ScrollRect::Describe(fields);
    fields.Optional("focusPoint", focusPoint);
    fields.Optional("focusSmoothTime", focusSmoothTime);
    fields.Optional("focusMaxSpeed", focusMaxSpeed);
    fields.Optional("focusVelocitySnap", focusVelocitySnap);
    fields.Optional("autoFocus", autoFocus);
    fields.Optional("forceSingleTouch", forceSingleTouch);
}

void UIScrollRect::Focus(const RectTransform* rt, bool immediate) {
    if (const std::optional<Vec2> position = TryCalculateNormalizedPosition(rt)) {
        targetNormalizedPosition = *position;
        isFocusing = !immediate;
        if (immediate) {
            SetNormalizedPosition(*position);
        }
    }
}

std::optional<Vec2> UIScrollRect::TryCalculateNormalizedPosition(const RectTransform* rt) const {
    if (rt == nullptr) {
        return std::nullopt;
    }
    // The content itself does not count as below itself, so it is refused as well.
    if (!IsBelow(*rt, GetContent())) {
        Log::Warning("Scroll Rect: Trying to focus on non-child ({0})", rt->Object().Name());
        return std::nullopt;
    }
    Layout::Flush();
    const Vec2 view = GetRectTransform().Size();
    const Vec2 excess = GetContent().Size() - view;
    // Focus offsets count y from the top, rectangles from the bottom, hence the flip.
    const Vec2 anchor(GetFocusOffset().x, 1 - GetFocusOffset().y);
    const Vec2 scrolled = BoundsIn(GetContent(), *rt).At(anchor) - view * anchor;
    // With content 1000 high, a view of 400 and a centred focus, a child from 300 to 400 gives 350
    // - 200 = 150 of an excess of 600, so 0.25. An axis on which the content fits has nothing to
    // scroll and would divide by zero or less; it gets the middle.
    const auto along = [&](int axis) { return excess[axis] > 0 ? Math::Clamp01(scrolled[axis] / excess[axis]) : 0.5F; };
    return Vec2(along(0), along(1));
}

std::optional<Vec2> UIScrollRect::TryFindClosestChild() const {
    const RectTransform& list = GetContent();
    if (Math::Approximately(list.Size().x, 0) || Math::Approximately(list.Size().y, 0)) {
        return std::nullopt;
    }
    // Compared in the content's own space, so that it does not matter how the children are anchored.
    const Vec2 inView = GetRectTransform().GetRect().At({GetFocusOffset().x, 1 - GetFocusOffset().y});
    const Vec2 focus = list.InverseTransformPoint(GetTransform().TransformPoint(Vec3(inView, 0)));
    // Measured to the child's pivot, not to its centre. On a tie the earlier child stays, and with
    // no candidate the null ends as an empty result below.
    const auto distance = [focus](const Transform& child) { return glm::distance(Vec2(child.LocalPosition()), focus); };
    const RectTransform* closest = nullptr;
    for (Transform* child : list.Children()) {
        if (child->AsRect() != nullptr && child->GetComponent<UIScrollRectElementIgnore>() == nullptr &&
            (closest == nullptr || distance(*child) < distance(*closest))) {
            closest = child->AsRect();
        }
    }
    return TryCalculateNormalizedPosition(closest);
}

Vec2 UIScrollRect::GetFocusOffset() const {
    // The enumerators run row by row, three to a row: MiddleRight is 5, so column 2 and row 1,
    // which gives (1, 0.5).
    const auto index = static_cast<int>(focusPoint);
    return Vec2(Vec2Int(index % 3, index / 3)) / 2.0F;
}

void UIScrollRect::OnBeginDrag(const PointerEvent& event) {
    pointerId = event.pointerId;
    ScrollRect::OnBeginDrag(event);
    isDragging = true;
    isFocusing = false;
}

void UIScrollRect::OnDrag(const PointerEvent& event) {
    // With forceSingleTouch only the pointer that last began a drag moves the content.
    if (!forceSingleTouch || event.pointerId == pointerId) {
        ScrollRect::OnDrag(event);
    }
}

void UIScrollRect::OnEndDrag(const PointerEvent& event) {
    if (event.pointerId == pointerId) {
        pointerId = -1;
    }
    ScrollRect::OnEndDrag(event);
    isDragging = false;
}

void UIScrollRect::OnEnable() {
    ScrollRect::OnEnable();
    uiScrollbarHorizontal = ListenerOf(HorizontalScrollbar());
    uiScrollbarVertical = ListenerOf(VerticalScrollbar());
}

void UIScrollRect::OnDisable() {
    ScrollRect::OnDisable();
    // A drag cut off by disabling must not hold back the snapping later.
    isDragging = false;
}

void UIScrollRect::OnUpdate() {
    // The order is the priority: a scrollbar in use beats a running focus, and a running focus
    // keeps the snapping from choosing again. With no closest child the target is zero, but
    // isFocusing is false, so it is not approached.
    if ((uiScrollbarHorizontal && uiScrollbarHorizontal->IsUsed()) ||
        (uiScrollbarVertical && uiScrollbarVertical->IsUsed())) {
        isFocusing = false;
    } else if (isFocusing) {
        SetNormalizedPosition(Math::SmoothDamp(NormalizedPosition(), targetNormalizedPosition, currentVelocity,
                                               focusSmoothTime, focusMaxSpeed, Time::Delta()));
    } else if (autoFocus && !isDragging && glm::length(Velocity()) < focusVelocitySnap) {
        const std::optional<Vec2> closest = TryFindClosestChild();
        isFocusing = closest.has_value();
        targetNormalizedPosition = closest.value_or(Vec2(0));
    }
}

} // namespace Orrelin::UI
