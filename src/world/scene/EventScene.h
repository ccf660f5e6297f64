#pragma once

#include "engine/content/ObjectTemplate.h"
#include "engine/scene/Component.h"
#include "world/scene/BattleHandler.h"

class VirtualCamera;

namespace Cameras {
class SkippableCamera;
} // namespace Cameras

namespace Game::World {

// Directs the world scene, which plays the map's target event each time that it is loaded: sets the hero and the
// chapter's scenery on the stage, hands the event to its handler, and plays the camera's intro.
class EventScene : public Component {
public:
    // The room that the cameras leave around a body.
    static constexpr float CharacterRadius = 2;

    void Describe(Fields& fields) override;
    void Construct(Container& container) override;
    void OnValidate(Validation& validation) override;

    // A battle in waves is started once for each wave.
    void StartEvent(std::shared_ptr<MapEventData> eventData) { Start(PlayEvent(std::move(eventData))); }

    Task<> IntroTransition(std::shared_ptr<MapEventData> eventData);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    Task<> PlayEvent(std::shared_ptr<MapEventData> eventData);
    void PlayUnhandled(MapEventData& eventData);
    Task<> ReturnToVillage();
    Task<> SetFog();
    // The hero's place, then the enemies'.
    std::vector<Transform*> Stands() const;
    void CenterLineUp();
    void FitLineUp() const;

    Ref<VirtualCamera> cutCamera;
    Ref<VirtualCamera> mainCamera;
    Ref<Cameras::SkippableCamera> fadeInCamera;
    Ref<TargetGroup> targetGroup;
    std::vector<Ref<Transform>> characterPositions;
    std::vector<float> authoredPlaces; // The x of each of the stands, as the scene has them.
    Ref<Transform> characterPositionParent;
    Ref<Transform> playerPosition;
    Template<BattleCharacter> playerTemplate;
    BattleHandler::Sounds battleSounds;
    AudioReference* roadMusic = nullptr; // For the events that are not battles.
    Ref<Transform> environmentParent;
    const ObjectTemplate* villageScenery = nullptr;

    PlayerCharacter* playerCharacter = nullptr;
    SignalBus* signalBus = nullptr;
    AudioManager* audioManager = nullptr;
    MapFetcher* mapFetcher = nullptr;

    std::vector<std::unique_ptr<EventHandler>> eventHandlers;
    EventHandler* currentEventHandler = nullptr;
    const Chapter* _currentChapter = nullptr;
};

} // namespace Game::World
