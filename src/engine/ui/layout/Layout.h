#pragma once

#include "engine/scene/RectTransform.h"

// Lays out, once a frame, the branches of the interface in which something has changed: widths first, then heights,
// since the height of a text depends on its width. An axis is 0 for x and 1 for y.
class Layout : public Owner {
public:
    Layout();

    // Does nothing for an object that neither lays out nor is laid out.
    static void MarkDirty(RectTransform& rect);

    // Lays out one branch, or everything that is dirty, without waiting for the frame's turn.
    static void Rebuild(RectTransform& rect);
    static void Flush();

    // From the object's LayoutElement, else its LayoutGroup, else its Graphic, else its present size.
    static float PreferredSize(const RectTransform& rect, int axis);

private:
    static void Apply(RectTransform& rect, int axis);

    std::vector<Ref<RectTransform>> dirty;
    bool rebuilding = false;
};

// Tells the parent's LayoutGroup what this object wants.
class LayoutElement : public Component {
public:
    void Describe(Fields& fields) override;

    bool ignoreLayout = false;
    Vec2 preferredSize{-1}; // A negative part is left to the object's other components.

private:
    void OnEnable() override;
    void OnDisable() override { GetRectTransform().parts.layoutElement = nullptr; }
};

// Keeps its object at its preferred width, height or both.
class ContentSizeFitter : public Component {
public:
    void Describe(Fields& fields) override;

    bool Fits(int axis) const { return axis == 0 ? fitWidth : fitHeight; }

private:
    void OnEnable() override;
    void OnDisable() override { GetRectTransform().parts.fitter = nullptr; }
    void OnRectChanged() override { Layout::MarkDirty(GetRectTransform()); }

    bool fitWidth = false;
    bool fitHeight = false;
};
