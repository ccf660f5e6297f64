#pragma once

#include "engine/async/Owner.h"
#include "foundation/GameTypes.h"
#include "world/events/MapEventData.h"

#include <functional>
#include <vector>

class SceneObject;
class SignalBus;
class TargetGroup;

namespace Game::World {

class EventScene;

// Plays one kind of map event in the world scene, from its line-up to its end.
class EventHandler : public Owner {
public:
    // What all the handlers of a scene share.
    struct Stage {
        EventScene& eventScene;
        PlayerCharacter& playerCharacter;
        SignalBus& signalBus;
        Ref<TargetGroup> targetGroup;
        std::vector<Ref<Transform>> enemyPositions;
    };

    explicit EventHandler(const Stage& stage);

    virtual Task<> Setup(std::shared_ptr<MapEventData> data) = 0;
    virtual bool AcceptsData(const MapEventData& data) const = 0;

protected:
    // Takes the next free position. Throws when there is none.
    Transform& GetPosition() { return *enemyPositions.at(positionIndex++); }

    void SpawnCharacter(const std::function<BattleCharacter&(Transform&)>& characterSpawnFunc);
    void ClearSpawnedCharacters();

    // Ends the event and leaves for the village, unless the player is on the way there already.
    void Finish(MapEventData& mapEventData);
    bool HasLeft() const { return hasLeft; }

    EventScene& eventScene;
    PlayerCharacter& playerCharacter;
    SignalBus& signalBus;

private:
    Ref<TargetGroup> targetGroup;
    std::vector<Ref<Transform>> enemyPositions;
    std::vector<Ref<SceneObject>> otherCharacters;
    int positionIndex = 0;
    bool hasLeft = false;
};

// A handler for the events that are a T.
template <class T>
class TypedEventHandler : public EventHandler {
public:
    using EventHandler::EventHandler;

    Task<> Setup(std::shared_ptr<MapEventData> data) final {
        auto eventData = std::dynamic_pointer_cast<T>(data);
        return eventData ? Setup(std::move(eventData)) : Task<>();
    }

    bool AcceptsData(const MapEventData& data) const final { return dynamic_cast<const T*>(&data) != nullptr; }

protected:
    virtual Task<> Setup(std::shared_ptr<T> eventData) {
        currentEvent = std::move(eventData);
        return {};
    }

    // Null if the scene's event is another handler's.
    const std::shared_ptr<T>& CurrentEvent() const { return currentEvent; }

private:
    std::shared_ptr<T> currentEvent;
};

} // namespace Game::World
