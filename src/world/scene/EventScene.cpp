#include "world/scene/EventScene.h"

#include "battle/rules/bodies/BattleCharacter.h"
#include "battle/rules/characters/PlayerCharacter.h"
#include "engine/async/Wait.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/content/Validation.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/render/Fog.h"
#include "foundation/services/audio/AudioManager.h"
#include "foundation/services/audio/AudioReference.h"
#include "foundation/services/cameras/SkippableCamera.h"
#include "foundation/signals/ProjectSignals.h"
#include "foundation/start/SceneLoader.h"
#include "world/map/Chapter.h"
#include "world/map/MapFetcher.h"
#include "world/scene/DialogHandler.h"
#include "world/scene/VillageHandler.h"

namespace Game::World {

namespace {

using Utility::SceneLoader;

constexpr TimeSpan PauseAfterIntro(1500);

} // namespace

void EventScene::Describe(Fields& fields) {
    fields.Required("cutCamera", cutCamera);
    fields.Required("mainCamera", mainCamera);
    fields.Required("fadeInCamera", fadeInCamera);
    fields.Required("targetGroup", targetGroup);
    fields.Required("characterPositions", characterPositions);
    fields.Required("characterPositionParent", characterPositionParent);
    fields.Required("playerPosition", playerPosition);
    fields.Required("playerTemplate", playerTemplate);
    fields.Required("combatMusic", battleSounds.combatMusic);
    fields.Optional("bossMusic", battleSounds.bossMusic);
    fields.Optional("defeatSound", battleSounds.defeatSound);
    fields.Optional("roadMusic", roadMusic);
    fields.Required("environmentParent", environmentParent);
    fields.Optional("villageScenery", villageScenery);
}

void EventScene::Construct(Container& container) {
    container.Inject(playerCharacter, signalBus, audioManager, mapFetcher);
}

void EventScene::OnValidate(Validation& validation) {
    for (const Chapter* chapter : Content::Get().LoadAll<Chapter>()) {
        for (int i = 0; i < std::ssize(chapter->Events()); ++i) {
            const auto* battle = dynamic_cast<const BattleEventBase*>(chapter->Events()[i].mapEvent);
            validation.Check(
                battle == nullptr || battle->LongestLineUp() <= std::ssize(characterPositions),
                fmt::format("event {} of {} can have more enemies than there are positions", i, chapter->AssetName()));
        }
    }
}

void EventScene::OnCreate() {
    _currentChapter = mapFetcher->CurrentMap().Chapter();

    BattleCharacter& hero = playerTemplate.Instantiate(*playerPosition);
    playerCharacter->SetBattleCharacter(&hero);
    targetGroup->AddMember(hero.Bounds()->GetTransform(), 1, CharacterRadius);

    const EventHandler::Stage stage{*this, *playerCharacter, *signalBus, targetGroup, characterPositions};
    eventHandlers.push_back(std::make_unique<DialogHandler>(stage));
    eventHandlers.push_back(std::make_unique<BattleHandler>(stage, *audioManager, battleSounds));
    eventHandlers.push_back(std::make_unique<VillageHandler>(stage));

    if (const ObjectTemplate* environment = _currentChapter->Environment()) {
        environment->Instantiate(*environmentParent);
    }
}

void EventScene::OnFirstFrame() {
    const MapData& map = mapFetcher->CurrentMap();
    const int target = mapFetcher->TargetEvent();
    if (target < 0 || target >= map.Count() || !map[target]) {
        Log::Error("There is no event {} in {}", target, _currentChapter->AssetName());
        Start(ReturnToVillage());
        return;
    }
    StartEvent(map[target]);

    // Loading the village switches the fog off, and nothing may switch it on after that.
    Listen(signalBus->On<ExitGameSignal>(), [fog = Start(SetFog())] { fog.Stop(); });
}

Task<> EventScene::PlayEvent(std::shared_ptr<MapEventData> eventData) {
    mapFetcher->SetCurrentEvent(eventData);
    const auto handler =
        std::ranges::find_if(eventHandlers, [&eventData](const auto& one) { return one->AcceptsData(*eventData); });
    if (handler == eventHandlers.end()) {
        PlayUnhandled(*eventData);
        co_return;
    }
    eventData->Resolve();
    currentEventHandler = handler->get();
    co_await currentEventHandler->Setup(eventData);

    if (villageScenery != nullptr && dynamic_cast<VillageEventData*>(eventData.get()) != nullptr) {
        villageScenery->Instantiate(*environmentParent);
    }
    CenterLineUp();
    co_await IntroTransition(eventData);
}

// An empty or a reward event finishes by itself, at once or when its popup closes.
void EventScene::PlayUnhandled(MapEventData& eventData) {
    mainCamera->Object().SetActive(true);
    Listen(signalBus->On<EventFinishedSignal>(), &EventScene::ReturnToVillage);
    eventData.Resolve();
}

// Leaving before the scene that was left has gone would unload both.
Task<> EventScene::ReturnToVillage() {
    co_await Frames(2);
    co_await WaitUntil(&SceneLoader::HasPreviousSceneFinishedUnloading);
    signalBus->Fire<ExitGameSignal>();
}

Task<> EventScene::IntroTransition(std::shared_ptr<MapEventData> eventData) {
    Object().SetActive(true);
    cutCamera->Object().SetActive(true);
    signalBus->Fire(IntroTransitionToEventSceneStarted{.EventData = eventData.get()});
    co_await WaitUntil([this] { return cutCamera->IsLive(); });

    if (roadMusic != nullptr && dynamic_cast<ABattleEventData*>(eventData.get()) == nullptr) {
        audioManager->PlaySound(roadMusic);
    }
    co_await fadeInCamera->TransitionTo(cutCamera);
    mainCamera->Object().SetActive(true);
    co_await Delay(PauseAfterIntro);
    signalBus->Fire(IntroTransitionToEventSceneEnded{.EventData = eventData.get()});
}

Task<> EventScene::SetFog() {
    const ChapterFogSettings& settings = _currentChapter->FogSettings();
    if (!settings.UseFog()) {
        co_return;
    }
    co_await WaitUntil([] {
        return SceneLoader::HasActiveSceneFinishedLoading() || SceneLoader::HasPreviousSceneFinishedUnloading();
    });
    co_await NextFrame();
    Fog::Current() = {.enabled = true,
                      .mode = settings.Mode(),
                      .color = settings.Color(),
                      .density = settings.Density(),
                      .start = settings.Startdistance(),
                      .end = settings.EndDistance()};
}

void EventScene::CenterLineUp() const {
    float sum = 0;
    float count = 0;
    for (const Ref<Transform>& position : characterPositions) {
        if (std::ranges::any_of(position->Children(),
                                [](const Transform* body) { return body->Object().ActiveSelf(); })) {
            sum += position->LocalPosition().x;
            ++count;
        }
    }
    Vec3 place = characterPositionParent->LocalPosition();
    place.x = count > 0 ? -(sum / count + playerPosition->LocalPosition().x) / 2 : 0;
    characterPositionParent->SetLocalPosition(place);
}

} // namespace Game::World
