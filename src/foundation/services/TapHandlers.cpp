/*
 * Hands pointer events that land on an overlay to one object beneath it. PassOn casts a ray
 * through the scene, lets the subclass filter the hits, and sends the event to the frontmost one
 * that is not the overlay.
 */
#include "foundation/services/TapHandlers.h"

#include "engine/content/Fields.h"
#include "engine/ui/events/EventSystem.h"

namespace Utility {

void PlayerTapHandler::Describe(Fields& fields) {
    fields.Optional("propagateClicks", propagateClicks);
}

void PlayerTapHandler::PassOn(PointerEventKind kind, const PointerEvent& event) {
    if (!propagateClicks) {
        return;
    }
    EventSystem::Current()->RaycastAll(event.position, raycastResults);
    const std::vector<SceneObject*> hits = FilteredRaycastResults();
    // One hit is the overlay itself, so a second is needed. Both {overlay, button} and {button,
    // overlay} send the event to the button.
    if (hits.size() >= 2) {
        EventSystem::Execute(hits[0] != &Object() ? *hits[0] : *hits[1], kind, event);
    }
}

std::vector<SceneObject*> TutorialTapHandler::FilteredRaycastResults() const {
    std::vector<SceneObject*> hits = raycastResults;
    std::erase_if(hits, [this](const SceneObject* hit) {
        return hit != &Object() && std::ranges::count(targets, Ref<Transform>(&hit->GetTransform())) == 0;
    });
    return hits;
}

} // namespace Utility
