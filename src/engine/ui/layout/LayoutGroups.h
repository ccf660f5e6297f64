#pragma once

#include "engine/ui/layout/Layout.h"

enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Places the active children of its object.
class LayoutGroup : public Component {
public:
    void Describe(Fields& fields) override;

    void SetChildAlignment(ChildAlignment value);

    virtual float PreferredSize(int axis) = 0;
    virtual void Arrange(int axis) = 0;

protected:
    // The children that take part, freshly gathered.
    std::span<RectTransform* const> Members();

    float Room(int axis) const { return GetRectTransform().Size()[axis] - padding.Total()[axis]; }

    // Where something of this length begins when aligned in the group, measured from the left or from the top.
    float AlignedStart(int axis, float length) const;
    static void Place(RectTransform& child, int axis, float start, float length);

    Insets padding;

private:
    void OnEnable() override;
    void OnDisable() override { GetRectTransform().parts.layoutGroup = nullptr; }
    void OnRectChanged() override { Layout::MarkDirty(GetRectTransform()); }
    void OnChildrenChanged() override { Layout::MarkDirty(GetRectTransform()); }

    ChildAlignment childAlignment = ChildAlignment::MiddleCenter;
    std::vector<RectTransform*> members;
};

// A row or a column. Children keep their own size along an axis unless the group controls it: then each gets its
// preferred size, or, if the group also expands that axis, all the room there is. Children that do not fit along the
// line move closer together, overlapping if need be, unless `overflow` lets them run past the end.
class LinearLayoutGroup : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    float PreferredSize(int axis) override;
    void Arrange(int axis) override;

protected:
    explicit LinearLayoutGroup(int mainAxis) : mainAxis(mainAxis) {}

private:
    float SizeOf(const RectTransform& child, int axis) const;

    int mainAxis;
    float spacing = 0;
    std::array<bool, 2> controls{};
    std::array<bool, 2> expands{};
    bool overflow = false;
};

// Sets the children side by side.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

// Stacks the children one above the other.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

// Cells of one size, filled row by row.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight };

    void Describe(Fields& fields) override;
    float PreferredSize(int axis) override;
    void Arrange(int axis) override;

    void SetStartCorner(Corner value);

private:
    // Columns and rows for this many cells.
    Vec2Int Shape(int count) const;
    float Span(int axis, int cells) const;

    Vec2 cellSize{100};
    Vec2 spacing;
    int columns = 0; // With 0, as many as fit.
    Corner startCorner = Corner::UpperLeft;
};
