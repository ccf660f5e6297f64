#include "meta/screens/TownUI.h"

#include "engine/content/Fields.h"

namespace UI::Meta {

namespace {

// How far a panel that slides in from an edge reaches into the screen.
float Reach(const RectTransform& panel, int axis) {
    return std::max(panel.Size()[axis] - panel.AnchoredPosition()[axis], 0.0F);
}

} // namespace

void TownUI::Describe(Fields& fields) {
    fields.Required("mapRect", mapRect);
    fields.Required("diceTrayPlaceholderRect", diceTrayPlaceholderRect);
    fields.Required("townCenterUITarget", townCenterUITarget);
    fields.Optional("updateWidthBasedOnMap", updateWidthBasedOnMap);
    fields.Optional("updateHeightBasedOnDiceTray", updateHeightBasedOnDiceTray);
}

void TownUI::OnUpdate() {
    const Vec2 room = ParentRT()->Size();
    const float right = updateWidthBasedOnMap ? Reach(*mapRect, 0) : 0;
    const float bottom = updateHeightBasedOnDiceTray ? Reach(*diceTrayPlaceholderRect, 1) : 0;
    RT()->SetInsetAndSize(RectTransform::Edge::Right, right, room.x - right);
    townCenterUITarget->SetInsetAndSize(RectTransform::Edge::Bottom, bottom, room.y - bottom);
}

} // namespace UI::Meta
