/*
 * Works out what is visible and tappable from the live scene, afresh at each call. PointOf is the
 * base: it gives an object's place on the screen, or nothing if the object can't be seen. Texts
 * and CanTap are built on it, and FindText searches what Texts returns. FindPath goes through
 * active transforms instead and does not ask whether they show. The object pointers handed out are
 * not owned, so use them before the scene can change.
 */
#include "playtest/Sight.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventSystem.h"

#include <ranges>

namespace Sight {

namespace {

constexpr float FaintestAlpha = 0.05F;

// Opacity multiplies on the way up: a group at 0.2 inside another at 0.2 leaves 0.04, which counts
// as hidden. A disabled canvas anywhere above hides the object, and so does a horizontal scale of
// zero.
bool IsShown(const RectTransform& rect) {
    float alpha = 1;
    for (const RectTransform* above = &rect; above != nullptr; above = above->ParentRect()) {
        if (above->parts.canvas != nullptr && !above->parts.canvas->Enabled()) {
            return false;
        }
        alpha *= above->parts.group != nullptr ? above->parts.group->Alpha() : 1;
    }
    return alpha > FaintestAlpha && glm::length(rect.LocalToWorld()[0]) > 0;
}

} // namespace

std::vector<Text> Texts() {
    std::vector<Text> texts;
    for (const Canvas* canvas : Canvas::Sorted()) {
        canvas->VisitShown([&texts](Graphic& graphic, float alpha) {
            const auto* label = dynamic_cast<Label*>(&graphic);
            // The label's own colour counts here, which IsShown does not look at.
            if (label == nullptr || label->Text().empty() || alpha * label->GetColor().a <= FaintestAlpha) {
                return;
            }
            if (const std::optional<Vec2> point = PointOf(label->Object())) {
                texts.push_back({label->PlainText(), *point, &label->Object()});
            }
        });
    }
    return texts;
}

std::vector<SceneObject*> FindText(std::string_view text) {
    std::vector<SceneObject*> whole;
    std::vector<SceneObject*> part;
    const std::vector<Text> texts = Texts();
    for (const Text& shown : texts | std::views::reverse) {
        if (shown.text.find(text) != std::string::npos) {
            (shown.text == text ? whole : part).push_back(shown.object);
        }
    }
    // Partial matches are a fallback: "Play" finds "Play again" only while no label reads exactly
    // "Play".
    return whole.empty() ? part : whole;
}

std::vector<SceneObject*> FindPath(std::string_view path) {
    // The slash in front makes the match begin at a whole name: "Bar/Button" fits
    // "/Top/Bar/Button" but not "/SideBar/Button".
    const std::string ending = fmt::format("/{}", path);
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    std::vector<SceneObject*> found;
    for (const Transform* transform : All<Transform>()) {
        SceneObject& object = transform->Object();
        if (object.Name() == name && ("/" + object.Path()).ends_with(ending)) {
            found.push_back(&object);
        }
    }
    return found;
}

std::optional<Vec2> PointOf(SceneObject& object) {
    if (!object.ActiveInHierarchy()) {
        return std::nullopt;
    }
    Vec2 point;
    if (const RectTransform* rect = object.GetTransform().AsRect()) {
        if (!IsShown(*rect)) {
            return std::nullopt;
        }
        point = rect->TransformPoint(Vec3(rect->GetRect().Center(), 0));
    } else if (const Camera* camera = Camera::Main()) {
        point = camera->WorldToScreen(object.GetTransform().Position());
    }
    return Rect{{}, Screen::Size()}.Contains(point) ? std::optional(point) : std::nullopt;
}

bool CanTap(SceneObject& object) {
    const std::optional<Vec2> point = PointOf(object);
    const auto* control = object.GetComponentInParent<Selectable>();
    if (!point || control == nullptr) {
        return point.has_value();
    }
    const EventSystem* events = EventSystem::Current();
    // Another control lying over this point would be the press target instead, and the answer is
    // then false.
    return control->IsInteractable() && events != nullptr && events->PressTargetAt(*point) == &control->Object();
}

} // namespace Sight
