/*
 * Keeps the map form in step with the player's node. The nodes it leads to are opened and listened
 * to, and a click on one stores its index and fires PlayGameSignal.
 */
#include "world/branching/UIMapForm.h"

#include "engine/content/Fields.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Label.h"
#include "foundation/signals/ProjectSignals.h"
#include "world/map/Chapter.h"
#include "world/map/MapFetcher.h"

namespace UI::Forms {

void UIMapForm::Describe(Fields& fields) {
    UIForm::Describe(fields);
    fields.Required("contentParent", contentParent);
    fields.Required("title", title);
    fields.Required("playerMarker", playerMarker);
}

void UIMapForm::Construct(Container& container) {
    container.Inject(mapFetcher, signalBus);
}

void UIMapForm::OnCreate() {
    UIForm::OnCreate();
    title->SetText(mapFetcher->CurrentMap().Chapter()->DisplayName());
}

void UIMapForm::SetCurrentNode(Node& node) {
    choices.clear();
    // The list still holds the old choices, which are closed before it is replaced. Opening comes
    // last, so a node in both lists ends up open.
    for (const Ref<Node>& previous : currentMapEvents) {
        previous->SetActive(false);
    }
    currentActiveMapEvent = &node;
    // A copy, so the choices stay as they are if the node's own links are cleared later.
    currentMapEvents = node.ConnectedInstances;
    for (const Ref<Node>& next : currentMapEvents) {
        next->SetActive(true);
        choices.push_back(Subscribe(next->onClicked, &UIMapForm::OnNodeChosen));
    }
    playerMarker->GetTransform().SetPosition(currentActiveMapEvent->GetTransform().Position());
}

void UIMapForm::OnNodeChosen(Node& node) {
    // Only nodes in currentMapEvents are subscribed to, so the search finds the clicked one. The
    // third of three choices gives 2.
    chosenEventIndex =
        static_cast<int>(std::ranges::find(currentMapEvents, &node, &Ref<Node>::Get) - currentMapEvents.begin());
    signalBus->Fire<PlayGameSignal>();
}

} // namespace UI::Forms
