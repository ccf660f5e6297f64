#pragma once

#include "foundation/signals/CoreSignals.h"
#include "world/scene/EventHandler.h"

namespace Game::World {

// Offers a die, health or mana at a village on the road, and gives the one that is chosen.
class VillageHandler : public TypedEventHandler<VillageEventData> {
public:
    explicit VillageHandler(const Stage& stage);

private:
    Task<> Setup(std::shared_ptr<VillageEventData> eventData) override;
    void StartVillageDialog();
    void OnVillageEventChoiceMade(const VillageEventChoiceSignal& signal);

    Subscription introEnded;
};

} // namespace Game::World
