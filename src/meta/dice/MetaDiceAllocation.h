#pragma once

#include "engine/scene/RectTransform.h"
#include "meta/dice/MetaDiceReceptacle.h"
#include "meta/dice/MetaDiceTray.h"

namespace Meta {

// Puts a receptacle above each building, fills the tray and keeps it before the camera, and lights up the receptacles
// that take the die in hand.
class MetaDiceAllocation : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void FollowCamera() const;

    Template<MetaDiceReceptacle> diceReceptacleTemplate;
    Ref<Transform> transformDiceAllocationCamera;
    Ref<MetaDiceTray> metaDiceTray;
    Ref<RectTransform> trayScreenTarget; // Where the tray shows, whatever the shape of the screen.
    Ref<Transform> transformReceptacles;
    std::vector<Ref<Building>> buildings;
    Vec3 offsetReceptacle{0};

    SignalBus* signalBus = nullptr;
    AudioManager* audioManager = nullptr;
    UI::Utilities::UIFlyByHelper* flyByHelper = nullptr;

    std::vector<Ref<MetaDiceReceptacle>> receptacleList;
    std::vector<Subscription> whileEnabled;
};

} // namespace Meta
