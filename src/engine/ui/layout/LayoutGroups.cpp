/*
 * Sizes and places children in lines or grids, one axis per call. Arrange gathers the members,
 * measures them, works out from padding and alignment where they begin, and steps along from
 * there. Changes to a group's rectangle, children or alignment mark it dirty instead of moving
 * anything at once, and Layout later calls Arrange for x before y.
 */
#include "engine/ui/layout/LayoutGroups.h"

#include "engine/content/Fields.h"

void LayoutGroup::Describe(Fields& fields) {
    fields.Optional("padding", padding);
    fields.Optional("childAlignment", childAlignment);
}

void LayoutGroup::SetChildAlignment(ChildAlignment value) {
    childAlignment = value;
    Layout::MarkDirty(GetRectTransform());
}

std::span<RectTransform* const> LayoutGroup::Members() {
    // The returned span looks into `members`, which each call refills, so a span from an earlier
    // call must not be used after a later one.
    members.clear();
    for (Transform* child : GetTransform().Children()) {
        RectTransform* rect = child->Object().ActiveInHierarchy() ? child->AsRect() : nullptr;
        if (rect != nullptr && (rect->parts.layoutElement == nullptr || !rect->parts.layoutElement->ignoreLayout)) {
            members.push_back(rect);
        }
    }
    return members;
}

float LayoutGroup::AlignedStart(int axis, float length) const {
    // The enum counts along rows of three: MiddleRight is 5, so row 1 and column 2, which gives
    // shares of 1 across and 0.5 down.
    const auto [row, column] = std::div(static_cast<int>(childAlignment), 3);
    const float share = static_cast<float>(axis == 0 ? column : row) / 2;
    return (axis == 0 ? padding.left : padding.top) + (Room(axis) - length) * share;
}

void LayoutGroup::Place(RectTransform& child, int axis, float start, float length) {
    child.SetInsetAndSize(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, start, length);
}

void LayoutGroup::OnEnable() {
    GetRectTransform().parts.layoutGroup = this;
    Layout::MarkDirty(GetRectTransform());
}

void LinearLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Optional("spacing", spacing);
    fields.Optional("controlWidth", controls[0]);
    fields.Optional("controlHeight", controls[1]);
    fields.Optional("expandWidth", expands[0]);
    fields.Optional("expandHeight", expands[1]);
    fields.Optional("overflow", overflow);
}

float LinearLayoutGroup::PreferredSize(int axis) {
    const std::span<RectTransform* const> children = Members();
    float size = 0;
    for (const RectTransform* child : children) {
        size = axis == mainAxis ? size + SizeOf(*child, axis) : std::max(size, SizeOf(*child, axis));
    }
    if (axis == mainAxis && !children.empty()) {
        size += spacing * static_cast<float>(children.size() - 1);
    }
    return size + padding.Total()[axis];
}

void LinearLayoutGroup::Arrange(int axis) {
    const float wanted = PreferredSize(axis) - padding.Total()[axis];
    const std::span<RectTransform* const> children = Members();
    if (axis != mainAxis) {
        for (RectTransform* child : children) {
            float size = expands[axis] ? Room(axis) : SizeOf(*child, axis);
            size = controls[axis] ? std::min(size, Room(axis)) : size;
            Place(*child, axis, AlignedStart(axis, size), size);
        }
        return;
    }

    const auto count = static_cast<float>(children.size());
    const float slack = Room(axis) - wanted;
    const float growth = expands[axis] && slack > 0 ? slack : 0;
    // Three children of 120 in a room of 300, without spacing, give a slack of -60. Each of the
    // two steps shrinks by 30, so the children start at 0, 90 and 180 and the last ends at 300.
    const float squeeze = !overflow && slack < 0 && count > 1 ? slack : 0;
    float start = AlignedStart(axis, wanted + growth + squeeze);
    for (RectTransform* child : children) {
        const float size = SizeOf(*child, axis) + growth / count;
        Place(*child, axis, start, size);
        start += size + spacing + squeeze / std::max(count - 1, 1.0F);
    }
}

float LinearLayoutGroup::SizeOf(const RectTransform& child, int axis) const {
    // A child with a fitter takes its preferred size in its own turn, so the line reserves that
    // size already.
    const bool fitsItself = child.parts.fitter != nullptr && child.parts.fitter->Fits(axis);
    return controls[axis] || fitsItself ? Layout::PreferredSize(child, axis) : child.Size()[axis];
}

void GridLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Required("cellSize", cellSize);
    fields.Optional("spacing", spacing);
    fields.Optional("columns", columns);
    fields.Optional("startCorner", startCorner);
}

float GridLayoutGroup::PreferredSize(int axis) {
    return Span(axis, Shape(static_cast<int>(Members().size()))[axis]) + padding.Total()[axis];
}

void GridLayoutGroup::Arrange(int axis) {
    const std::span<RectTransform* const> children = Members();
    const Vec2Int shape = Shape(static_cast<int>(children.size()));
    const float start = AlignedStart(axis, Span(axis, shape[axis]));
    for (int i = 0; RectTransform * child : children) {
        const auto [row, column] = std::div(i++, shape.x);
        // From the upper right the columns are mirrored: with three, the first child gets column
        // 2.
        const Vec2 cell(startCorner == Corner::UpperLeft ? column : shape.x - 1 - column, row);
        Place(*child, axis, start + cell[axis] * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    }
}

void GridLayoutGroup::SetStartCorner(Corner value) {
    startCorner = value;
    Layout::MarkDirty(GetRectTransform());
}

Vec2Int GridLayoutGroup::Shape(int count) const {
    // A row of n cells has only n - 1 gaps, so one spacing is added to the room: 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps an exact fit from being
    // rounded down.
    const int fitting = static_cast<int>((Room(0) + spacing.x + 0.01F) / std::max(cellSize.x + spacing.x, 1.0F));
    // At least one column, even for no children, since the count is divided by it.
    const int across = std::max(std::min(columns > 0 ? columns : fitting, count), 1);
    return {across, (count + across - 1) / across};
}

float GridLayoutGroup::Span(int axis, int cells) const {
    // No cells would give minus one spacing, hence the lower limit.
    return std::max(static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis], 0.0F);
}
