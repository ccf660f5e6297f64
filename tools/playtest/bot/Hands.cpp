/*
 * Finds controls that would answer and turns components into points for Playtest to touch. Press
 * insists on Sight::CanTap, while TapAt and DragTo ask only that the thing shows.
 */
#include "playtest/bot/Hands.h"

namespace Hands {

bool IsInScene(std::string_view name) {
    const Scene* scene = SceneManager::Get().ActiveScene();
    return scene != nullptr && scene->Name() == name;
}

std::vector<Selectable*> LiveControls(const Component& top) {
    std::vector<Selectable*> controls = top.Object().GetComponentsInChildren<Selectable>();
    std::erase_if(controls, [](const Selectable* control) { return !Sight::CanTap(control->Object()); });
    return controls;
}

bool Press(Playtest& game, const Selectable* control) {
    // Null is accepted and gives false, so callers can pass on a button without checking it.
    return control != nullptr && Sight::CanTap(control->Object()) && TapAt(game, *control);
}

bool TapAt(Playtest& game, const Component& target) {
    const std::optional<Vec2> point = Sight::PointOf(target.Object());
    if (point) {
        game.Tap(*point);
    }
    return point.has_value();
}

bool DragTo(Playtest& game, const Component& from, const Component& to) {
    const std::optional<Vec2> start = Sight::PointOf(from.Object());
    const std::optional<Vec2> end = Sight::PointOf(to.Object());
    // Both ends must show, or the pointer is not used at all.
    if (start && end) {
        game.Drag(*start, *end);
    }
    return start && end;
}

} // namespace Hands
