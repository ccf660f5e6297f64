#pragma once

#include "engine/async/Owner.h"
#include "engine/core/Math.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "foundation/GameTypes.h"
#include "world/events/MapEvents.h"

#include <memory>

namespace Game::World {

// A map event with its state for this run. It is reset each time that the player sets off.
class MapEventData : public Owner, public std::enable_shared_from_this<MapEventData> {
public:
    // Makes the run-time event of the right kind.
    class Factory {
    public:
        explicit Factory(Container& container) : container(container) {}

        // In the battle index x is the difficulty, and y the wave. Logs an error and gives null for an unknown kind.
        std::shared_ptr<MapEventData> Create(ScriptableMapEvent& mapEvent, Vec2Int battleIndex) const;

    private:
        Container& container;
    };

    // What the factory does, for any container.
    static std::shared_ptr<MapEventData> MapEventDataCreator(Container& container, ScriptableMapEvent& mapEvent,
                                                             Vec2Int battleIndex);

    explicit MapEventData(ScriptableMapEvent& mapEvent) : mapEvent(&mapEvent) {}

    virtual void Construct(Container& container);

    ScriptableMapEvent* MapEvent() const { return mapEvent; }
    bool Completed() const { return completed; }
    void SetCompleted(bool value) { completed = value; }

    // Starts the event.
    virtual void Resolve();
    virtual void Reset() {}
    void FinishEvent();

protected:
    SignalBus* signalBus = nullptr;

private:
    void OnEnterGame() { Reset(); }

    ScriptableMapEvent* mapEvent;
    bool completed = false;
};

// A run-time event that knows the kind of its asset.
template <class T>
class TypedMapEventData : public MapEventData {
public:
    explicit TypedMapEventData(T& mapEvent) : MapEventData(mapEvent), typedMapEvent(&mapEvent) {}

    T* TypedMapEvent() const { return typedMapEvent; }

private:
    T* typedMapEvent;
};

// Finishes as soon as it starts.
class EmptyEventData : public TypedMapEventData<EmptyEvent> {
public:
    using TypedMapEventData::TypedMapEventData;

    void Resolve() override;
};

// Opens the reward popup, and finishes when that closes.
class RewardEventData : public TypedMapEventData<FreeRewardEvent> {
public:
    using TypedMapEventData::TypedMapEventData;

    void Resolve() override;
    void Reset() override { popupClosed.End(); }

private:
    void OnRewardChosen();

    Subscription popupClosed;
};

// Played by the scene's dialog handler.
class DialogEventData : public TypedMapEventData<DialogEvent> {
public:
    using TypedMapEventData::TypedMapEventData;
};

// Played by the scene's village handler.
class VillageEventData : public TypedMapEventData<VillageEvent> {
public:
    using TypedMapEventData::TypedMapEventData;
};

} // namespace Game::World
