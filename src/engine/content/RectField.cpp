/*
 * Turns an authored rect into anchors, pivot, size and position. A lone name picks a row of the
 * anchor table, while a map is read into AuthoredRect through the record overload of ReadField.
 * Both then go through the same arithmetic.
 */
#include "engine/content/RectField.h"

#include "engine/content/Fields.h"

#include <algorithm>

namespace {

struct Anchor {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

constexpr std::array<Anchor, 16> Anchors{{
    {"center", {0.5F, 0.5F}, {0.5F, 0.5F}},
    {"top-left", {0, 1}, {0, 1}},
    {"top", {0.5F, 1}, {0.5F, 1}},
    {"top-right", {1, 1}, {1, 1}},
    {"left", {0, 0.5F}, {0, 0.5F}},
    {"right", {1, 0.5F}, {1, 0.5F}},
    {"bottom-left", {0, 0}, {0, 0}},
    {"bottom", {0.5F, 0}, {0.5F, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},
    {"stretch-top", {0, 1}, {1, 1}},
    {"stretch-middle", {0, 0.5F}, {1, 0.5F}},
    {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}},
    {"stretch-center", {0.5F, 0}, {0.5F, 1}},
    {"stretch-right", {1, 0}, {1, 1}},
}};

void ReadField(const FieldSource& source, Anchor& anchor) {
    const auto* found = std::ranges::find(Anchors, source.node.text, &Anchor::name);
    if (source.Expect(found != Anchors.end(), "an anchor such as center, top-left, stretch or stretch-top")) {
        anchor = *found;
    }
}

struct AuthoredRect {
    void Describe(Fields& fields) {
        // Has to be read first, as it replaces both corners; anchorMin and anchorMax then adjust
        // them one by one.
        fields.Optional("anchor", anchor);
        fields.Optional("anchorMin", anchor.min);
        fields.Optional("anchorMax", anchor.max);
        fields.Optional("pivot", pivot);
        fields.Optional("inset", inset);
        fields.Optional("pos", position);
        fields.Optional("size", size);
    }

    // A map that names no anchor is therefore centred, whereas an interface object with no rect at
    // all is stretched by ReadPlacement.
    Anchor anchor = Anchors.front();
    std::optional<Vec2> pivot;
    Insets inset;
    Vec2 position;
    Vec2 size;
};

} // namespace

void ReadField(const FieldSource& source, RectTransform::Placement& placement) {
    AuthoredRect rect;
    if (source.node.IsScalar()) {
        ReadField(source, rect.anchor);
    } else {
        ReadField(source, rect);
    }
    placement.anchorMin = rect.anchor.min;
    placement.anchorMax = rect.anchor.max;
    // The default pivot is the middle of the anchors: stretch-top gives (0.5, 1).
    placement.pivot = rect.pivot.value_or((rect.anchor.min + rect.anchor.max) * 0.5F);
    placement.sizeDelta = rect.size - rect.inset.Total();
    // An uneven inset moves the pivot: with 30 on the left and a horizontal total of 40, a pivot
    // of 0.5 adds 30 - 40 * 0.5 = 10 to x.
    placement.anchoredPosition =
        rect.position + Vec2(rect.inset.left, rect.inset.bottom) - rect.inset.Total() * placement.pivot;
}
