/*
 * Works out an interface object's rectangle and position from its placement and its parent's
 * rectangle. The setters change the placement and end in Refresh, which moves the object and, if
 * the rectangle differs, passes the change down to the children, then to the object's own
 * components, then to the parent. SetLocalPosition goes the other way and derives the placement
 * from a position.
 */
#include "engine/scene/RectTransform.h"

#include "engine/core/Log.h"

void RectTransform::SetPlacement(const Placement& value) {
    placement = value;
    Refresh();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    placement.anchorMin = min;
    placement.anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vec2 value) {
    placement.pivot = value;
    Refresh();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    placement.anchoredPosition = value;
    Refresh();
}

void RectTransform::SetSizeDelta(Vec2 value) {
    placement.sizeDelta = value;
    Refresh();
}

void RectTransform::SetSize(Vec2 size) {
    // Takes off what the anchors already span: in a parent 400 wide with anchors at 0 and 1, a
    // width of 300 needs a delta of -100.
    SetSizeDelta(size - Frame().size * (placement.anchorMax - placement.anchorMin));
}

void RectTransform::SetInsetAndSize(Edge edge, float inset, float size) {
    const int axis = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
    const bool fromFarEnd = edge == Edge::Right || edge == Edge::Top;
    placement.anchorMin[axis] = placement.anchorMax[axis] = fromFarEnd ? 1 : 0;
    placement.sizeDelta[axis] = size;
    // The position is that of the pivot, measured from the chosen edge. For the right edge with
    // inset 10, size 100 and pivot 0.5 it is -10 - 100 + 50 = -60, so the rectangle runs from -110
    // to -10.
    placement.anchoredPosition[axis] = (fromFarEnd ? -inset - size : inset) + size * placement.pivot[axis];
    Refresh();
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const auto corner = [this](float x, float y) { return TransformPoint(Vec3(rect.At({x, y}), 0)); };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

bool RectTransform::ContainsScreenPoint(Vec2 point) const {
    const Mat4& matrix = LocalToWorld();
    const glm::mat2 axes{Vec2(matrix[0]), Vec2(matrix[1])};
    // A rectangle scaled to nothing, or seen edge-on, has axes that cannot be inverted, so it
    // contains no point.
    return std::abs(glm::determinant(axes)) > 1e-8F && rect.Contains(glm::inverse(axes) * (point - Vec2(matrix[3])));
}

void RectTransform::SetLocalPosition(Vec3 value) {
    // Solves the position formula of Refresh for the anchored position, so that a later Refresh
    // arrives at the same place instead of undoing the move.
    placement.anchoredPosition =
        Vec2(value) - Frame().At(glm::mix(placement.anchorMin, placement.anchorMax, placement.pivot));
    Transform::SetLocalPosition(value);
}

Rect RectTransform::Frame() const {
    const RectTransform* above = ParentRect();
    return above != nullptr ? above->rect : Rect();
}

void RectTransform::Refresh() {
    const Rect frame = Frame();
    const Vec2 anchor = frame.At(glm::mix(placement.anchorMin, placement.anchorMax, placement.pivot));
    // Comes before the early return below, because a new anchor or anchored position can move the
    // object while its rectangle stays the same. Depth is not part of the placement and is carried
    // over.
    Transform::SetLocalPosition(Vec3(anchor + placement.anchoredPosition, LocalPosition().z));

    const Vec2 size = frame.size * (placement.anchorMax - placement.anchorMin) + placement.sizeDelta;
    // Local space has the pivot at its origin: a width of 300 with pivot 0.5 starts at -150.
    const Rect fresh{-size * placement.pivot, size};
    // Ends the recursion where nothing changed. Children depend on this rectangle alone, not on
    // where it lies, so a mere move need not reach them.
    if (fresh == rect) {
        return;
    }
    rect = fresh;
    // By index, because a hook may add objects or components.
    for (std::size_t i = 0; i < Children().size(); ++i) {
        if (RectTransform* childRect = Children()[i]->AsRect()) {
            childRect->Refresh();
        }
    }
    for (std::size_t i = 0; i < Object().Components().size(); ++i) {
        if (Component& component = *Object().Components()[i]; component.IsActiveAndEnabled()) {
            Log::Guard([&component] { component.OnRectChanged(); });
        }
    }
    // A new size changes nothing that is worked out from the hierarchy, such as what a canvas draws.
    TellParent();
}
