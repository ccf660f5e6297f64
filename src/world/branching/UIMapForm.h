#pragma once

#include "ui-framework/UIForm.h"
#include "world/branching/MapEventInstance.h"

class RichText;
class SignalBus;

namespace UI::Forms {

// The form of the branching map. It makes no nodes of its own: whoever lays them out tells it where the player stands.
class UIMapForm : public Orrelin::UI::UIForm {
public:
    using Node = Game::World::MapEventInstance;

    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

    // Where nodes and connections belong.
    Ref<RectTransform> ContentParent() const { return contentParent; }

    // Moves the marker there, and opens the nodes that it leads to.
    void SetCurrentNode(Node& node);

private:
    void OnCreate() override;
    void OnNodeChosen(Node& node);

    Ref<RectTransform> contentParent;
    Ref<RichText> title;
    Ref<SceneObject> playerMarker;

    MapFetcher* mapFetcher = nullptr;
    SignalBus* signalBus = nullptr;
    std::vector<std::vector<Ref<Node>>> mapColumns;
    std::vector<Ref<Node>> currentMapEvents; // The nodes that can be chosen.
    Ref<Node> currentActiveMapEvent;
    int chosenEventIndex = 0;
    std::vector<Subscription> choices;
};

} // namespace UI::Forms
