#pragma once

#include "engine/scene/Transform.h"

#include <array>

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Mask;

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

    // The components that drawing, hit testing and layout ask every object for. Each enters itself while it is in use.
    struct Parts {
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        Graphic* graphic = nullptr;
        Mask* mask = nullptr;
        LayoutGroup* layoutGroup = nullptr;
        LayoutElement* layoutElement = nullptr;
        ContentSizeFitter* fitter = nullptr;
    };

    RectTransform* AsRect() override { return this; }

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

    // Null unless the parent is an interface object too.
    RectTransform* ParentRect() const { return Parent() != nullptr ? Parent()->AsRect() : nullptr; }

    void SetLocalPosition(Vec3 value) override;

    Parts parts;

private:
    void OnParentChanged() override { Refresh(); }
    Rect Frame() const;
    void Refresh();

    Placement placement;
    Rect rect;
};
