#pragma once

#include "engine/scene/Transform.h"

#include <array>

// The transform of an interface object: a rectangle tied to its parent's by two anchors. Its size is the span of
// the anchors plus the size delta, and its pivot lies at the anchored position from the anchors.
class RectTransform : public Transform {
public:
    enum class Edge { Left, Right, Top, Bottom };

    struct Placement {
        Vec2 anchorMin{0.5F};
        Vec2 anchorMax{0.5F};
        Vec2 pivot{0.5F};
        Vec2 anchoredPosition;
        Vec2 sizeDelta{100};

        // Covers the whole parent.
        static Placement Stretched() { return {.anchorMin = Vec2(0), .anchorMax = Vec2(1), .sizeDelta = Vec2(0)}; }
    };

    RectTransform* AsRect() override { return this; }

    const Placement& GetPlacement() const { return placement; }
    void SetPlacement(const Placement& value);

    Vec2 AnchorMin() const { return placement.anchorMin; }
    Vec2 AnchorMax() const { return placement.anchorMax; }
    Vec2 Pivot() const { return placement.pivot; }
    Vec2 AnchoredPosition() const { return placement.anchoredPosition; }
    Vec2 SizeDelta() const { return placement.sizeDelta; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    void SetSizeDelta(Vec2 value);

    // In local space, where the pivot is the origin.
    const Rect& GetRect() const { return rect; }
    Vec2 Size() const { return rect.size; }

    // Sets the size whatever the anchors are.
    void SetSize(Vec2 size);

    // Anchors one axis to an edge of the parent, at a distance from it and with a size.
    void SetInsetAndSize(Edge edge, float inset, float size);

    // Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    bool ContainsScreenPoint(Vec2 point) const;

    void SetLocalPosition(Vec3 value) override;

private:
    void OnParentChanged() override { Refresh(); }
    Rect ParentRect() const;
    void Refresh();

    Placement placement;
    Rect rect;
};
