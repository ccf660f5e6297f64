/*
 * Recomputes two insets each frame, so the layout follows the panels while they slide. The map
 * narrows this component's own rect from the right, and the dice tray shortens the separate town
 * centre target from the bottom.
 */
#include "meta/screens/TownUI.h"

#include "engine/content/Fields.h"

namespace UI::Meta {

namespace {

// How far a panel that slides in from an edge reaches into the screen.
float Reach(const RectTransform& panel, int axis) {
    // A panel 300 wide at position 100 reaches 200 in; at 300 or beyond it reaches 0, never less.
    return std::max(panel.Size()[axis] - panel.AnchoredPosition()[axis], 0.0F);
}

} // namespace

void TownUI::Describe(Fields& fields) {
    fields.Required("mapRect", mapRect);
    fields.Required("_diceTrayPlaceholderRect", _diceTrayPlaceholderRect);
    fields.Required("_townCenterUITarget", _townCenterUITarget);
    fields.Optional("_updateWidthBasedOnMap", _updateWidthBasedOnMap);
    fields.Optional("_updateHeightBasedOnDiceTray", _updateHeightBasedOnDiceTray);
}

void TownUI::OnUpdate() {
    const Vec2 room = ParentRT()->Size();
    // A switched-off flag gives 0, which restores the full width.
    const float right = _updateWidthBasedOnMap ? Reach(*mapRect, 0) : 0;
    const float bottom = _updateHeightBasedOnDiceTray ? Reach(*_diceTrayPlaceholderRect, 1) : 0;
    RT()->SetInsetAndSize(RectTransform::Edge::Right, right, room.x - right);
    _townCenterUITarget->SetInsetAndSize(RectTransform::Edge::Bottom, bottom, room.y - bottom);
}

} // namespace UI::Meta
