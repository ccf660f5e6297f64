/*
 * Turns authored map events into their run-time counterparts and signals their start and finish.
 * MapEventDataCreator picks the class from the asset's dynamic type. Construct then connects the
 * event to the signal bus, which Resolve and FinishEvent fire on and which resets the event at
 * each PlayGameSignal.
 */
#include "world/events/MapEventData.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "foundation/data/loot/LootTable.h"
#include "foundation/signals/ProjectSignals.h"
#include "world/events/BattleEventData.h"
#include "world/events/BattleEvents.h"
#include "world/events/StatDistributions.h"

namespace Game::World {

std::shared_ptr<MapEventData> MapEventData::Factory::Create(ScriptableMapEvent& mapEvent, Vec2Int battleIndex) const {
    return MapEventDataCreator(container, mapEvent, battleIndex);
}

std::shared_ptr<MapEventData> MapEventData::MapEventDataCreator(Container& container, ScriptableMapEvent& mapEvent,
                                                                Vec2Int battleIndex) {
    // The first match wins, so a kind derived from another must be tested before its base.
    if (auto* reward = dynamic_cast<FreeRewardEvent*>(&mapEvent)) {
        return container.Make<RewardEventData>(*reward);
    }
    if (auto* scripted = dynamic_cast<ScriptedBattleEvent*>(&mapEvent)) {
        return container.Make<ScriptedBattleEventData>(*scripted);
    }
    if (auto* smart = dynamic_cast<SmartBattleEvent*>(&mapEvent)) {
        return container.Make<SmartBattleEventData>(container.Resolve<BattleIndexDistributionCollection>(), *smart,
                                                    battleIndex);
    }
    if (auto* sequenced = dynamic_cast<SequencedBattleEvent*>(&mapEvent)) {
        // The waves come back through this function by way of the factory, with the same
        // container. The recursion ends because waves are not meant to have waves of their own.
        return container.Make<SequencedBattleEventData>(Factory(container), *sequenced, battleIndex);
    }
    if (auto* empty = dynamic_cast<EmptyEvent*>(&mapEvent)) {
        return container.Make<EmptyEventData>(*empty);
    }
    if (auto* dialog = dynamic_cast<DialogEvent*>(&mapEvent)) {
        return container.Make<DialogEventData>(*dialog);
    }
    if (auto* village = dynamic_cast<VillageEvent*>(&mapEvent)) {
        return container.Make<VillageEventData>(*village);
    }
    Log::Error("[MAPDATA] Instantiator not defined for {}", TypeName(typeid(mapEvent)));
    // Callers must expect null; SequencedBattleEventData, for one, leaves such a wave out.
    return nullptr;
}

// An override has to call this, or signalBus stays null and Resolve has nothing to fire on.
void MapEventData::Construct(Container& container) {
    container.Inject(signalBus);
    Listen(signalBus->On<PlayGameSignal>(), &MapEventData::OnEnterGame);
}

void MapEventData::Resolve() {
    signalBus->Fire(EventStartedSignal{.EventData = this});
}

void MapEventData::FinishEvent() {
    // Finishing does not set the completed flag; that is left to SetCompleted.
    signalBus->Fire(EventFinishedSignal{.EventData = this});
}

void EmptyEventData::Resolve() {
    // The start is signalled first, so listeners get the same order as for longer events.
    MapEventData::Resolve();
    FinishEvent();
}

void RewardEventData::Resolve() {
    MapEventData::Resolve();
    // The popup may close at once, if it has nothing to offer.
    popupClosed = Subscribe(signalBus->On<UIRewardPopupDeactivatedSignal>(), &RewardEventData::OnRewardChosen);
    // If the popup closes within this call, OnRewardChosen runs inside it and the event has
    // finished before Resolve returns.
    signalBus->Fire(UIRewardPopupActivatedSignal{.isStartingReward = TypedMapEvent()->IsStartingReward(),
                                                 .LootTable = TypedMapEvent()->RewardLootTable()->LootTables()});
}

void RewardEventData::OnRewardChosen() {
    // The subscription ends before the finish is signalled, so a popup opened in response cannot
    // finish this event a second time when it closes.
    popupClosed.End();
    FinishEvent();
}

} // namespace Game::World
