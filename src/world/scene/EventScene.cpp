/*
 * Stages one event of the current chapter. OnCreate makes the hero, the handlers and the scenery;
 * on the first frame the target event is looked up and passed to the first handler that accepts
 * it. Once that handler has spawned its bodies, the line-up is centred and fitted to the view, and
 * the cameras blend in. An event that no handler accepts leads back to the village when it
 * finishes. The handlers refer back to this scene and share its hero, signals and positions.
 */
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
#include "engine/render/SpriteRenderer.h"
#include "foundation/services/audio/AudioManager.h"
#include "foundation/services/audio/AudioReference.h"
#include "foundation/services/cameras/SkippableCamera.h"
#include "foundation/signals/ProjectSignals.h"
#include "foundation/start/SceneLoader.h"
#include "world/map/Chapter.h"
#include "world/map/MapFetcher.h"
#include "world/scene/DialogHandler.h"
#include "world/scene/VillageHandler.h"

#include <limits>

namespace Game::World {

namespace {

using Utility::SceneLoader;

// Whether the object and every one above it, up to the given one, are active.
bool IsShownWithin(const SceneObject& object, const SceneObject& top) {
    // The top object's own flag is not looked at, so bodies on a switched-off stage still count.
    for (const SceneObject* step = &object; step != nullptr && step != &top; step = step->Parent()) {
        if (!step->ActiveSelf()) {
            return false;
        }
    }
    return true;
}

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
            // Events of other kinds give null here and pass the check.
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
    // The hero's body is set before any handler exists, since handlers reach it through
    // playerCharacter.
    playerCharacter->SetBattleCharacter(&hero);
    targetGroup->AddMember(hero.Bounds()->GetTransform(), 1, CharacterRadius);

    const EventHandler::Stage stage{*this, *playerCharacter, *signalBus, targetGroup, characterPositions};
    // PlayEvent asks the handlers in this order, and the first to accept takes the event.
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
    // In a map of 5 events, 0 to 4 go on; -1, 5 or a null entry leads back to the village. The
    // check must come first, because the map throws for an index outside it.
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
    // This has to precede Resolve: MapFetcher completes only the current event, and some events
    // finish while they are being resolved.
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
    // The line-up can be centred only after Setup, because it is worked out from the bodies that
    // Setup has spawned.
    CenterLineUp();
    co_await IntroTransition(eventData);
}

// An empty or a reward event finishes by itself, at once or when its popup closes.
void EventScene::PlayUnhandled(MapEventData& eventData) {
    mainCamera->Object().SetActive(true);
    // The listener must be in place before Resolve, or an event that finishes within that call
    // would leave the player here.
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
    // The blend below starts from the cut camera, so that one has to be live first.
    co_await WaitUntil([this] { return cutCamera->IsLive(); });

    // Battles are left out because BattleHandler has started their music already.
    if (roadMusic != nullptr && dynamic_cast<ABattleEventData*>(eventData.get()) == nullptr) {
        audioManager->PlaySound(roadMusic);
    }
    co_await fadeInCamera->TransitionTo(cutCamera);
    mainCamera->Object().SetActive(true);
    co_await Delay(PauseAfterIntro);
    // DialogHandler holds back its first line until this signal.
    signalBus->Fire(IntroTransitionToEventSceneEnded{.EventData = eventData.get()});
}

Task<> EventScene::SetFog() {
    const ChapterFogSettings& settings = _currentChapter->FogSettings();
    // Without fog of its own, a chapter leaves the current fog settings untouched.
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

std::vector<Transform*> EventScene::Stands() const {
    // The hero comes first, then the enemy positions. authoredPlaces is matched to this list by
    // index, so the order must stay the same.
    std::vector<Transform*> stands{playerPosition.Get()};
    for (const Ref<Transform>& position : characterPositions) {
        stands.push_back(position.Get());
    }
    return stands;
}

void EventScene::CenterLineUp() {
    // Each wave starts from the places as authored.
    const std::vector<Transform*> stands = Stands();
    // Filled once, before anything has moved. FitLineUp changes the stands, so without this record
    // each wave would be squeezed further than the one before.
    if (authoredPlaces.empty()) {
        std::ranges::transform(stands, std::back_inserter(authoredPlaces),
                               [](const Transform* stand) { return stand->LocalPosition().x; });
    }
    for (std::size_t index = 0; index < stands.size(); ++index) {
        Vec3 place = stands[index]->LocalPosition();
        place.x = authoredPlaces[index];
        stands[index]->SetLocalPosition(place);
    }

    float sum = 0;
    float count = 0;
    for (const Ref<Transform>& position : characterPositions) {
        // Only stands with an active body count. The last wave's bodies may still hang here until
        // the frame ends, but ClearSpawnedCharacters has switched them off.
        if (std::ranges::any_of(position->Children(),
                                [](const Transform* body) { return body->Object().ActiveSelf(); })) {
            sum += position->LocalPosition().x;
            ++count;
        }
    }
    Vec3 place = characterPositionParent->LocalPosition();
    // Moves the middle between the hero and the enemies' average to zero. Enemies at 2 and 4
    // average 3; with the hero at -1 the middle is 1, so the parent goes to -1. Without enemies it
    // goes to 0.
    place.x = count > 0 ? -(sum / count + playerPosition->LocalPosition().x) / 2 : 0;
    characterPositionParent->SetLocalPosition(place);
    FitLineUp();
}

// A wide body at the end of a line-up could stand partly outside the battle view. The line then slides away from that
// edge, as far as the other edge allows, and closes ranks if it must. The view is that of a 16:9 picture, which the
// camera keeps across a narrower screen and widens on a broader one. The hero keeps clear of the damage badge on the
// left.
void EventScene::FitLineUp() const {
    constexpr float ReferenceAspect = 16.0F / 9;
    constexpr float RightMargin = 0.98F;
    constexpr float LeftMargin = 0.75F;
    constexpr float TightestSpacing = 0.6F;

    struct Body {
        float place; // The x of its position, in the line-up.
        float over;  // How far it reaches past the right edge of the view, at its spacing as authored.
        float under; // How far it reaches past the left edge.
    };
    const Transform& camera = mainCamera->GetTransform();
    // Half the width of the view for each unit of depth. A field of view of 60 degrees gives about
    // 0.577 * 1.778, or 1.03.
    const float slope = std::tan(glm::radians(mainCamera->fieldOfView) / 2) * ReferenceAspect;
    std::vector<Body> bodies;
    float centre = 0;
    const std::vector<Transform*> stands = Stands();
    for (Transform* stand : stands) {
        // The lowest float marks a stand on which nothing drawn has been found; such a stand is
        // dropped after the loop.
        Body body{.place = stand->LocalPosition().x,
                  .over = -std::numeric_limits<float>::max(),
                  .under = -std::numeric_limits<float>::max()};
        // The stage itself may not be shown yet.
        for (const SpriteRenderer* sprite : stand->Object().GetComponentsInChildren<SpriteRenderer>(true)) {
            if (sprite->sprite == nullptr || !sprite->Enabled() || !IsShownWithin(sprite->Object(), stand->Object())) {
                continue;
            }
            const Rect bounds = sprite->sprite->Bounds();
            // All four corners are tried, since a turned or mirrored sprite can have any of them
            // outermost.
            for (const Vec2& corner : {bounds.min, bounds.min + bounds.size, bounds.min + Vec2(bounds.size.x, 0),
                                       bounds.min + Vec2(0, bounds.size.y)}) {
                const Vec3 seen = camera.InverseTransformPoint(sprite->GetTransform().TransformPoint(Vec3(corner, 0)));
                // Above zero means past the edge. At depth 10 and slope 1 the right limit is 9.8
                // and the left one -7.5, so a corner at x 10 gives an over of 0.2, and one at -8
                // an under of 0.5.
                body.over = std::max(body.over, seen.x - seen.z * slope * RightMargin);
                body.under = std::max(body.under, -seen.x - seen.z * slope * LeftMargin);
            }
        }
        if (body.over > -std::numeric_limits<float>::max()) {
            bodies.push_back(body);
            centre += body.place;
        }
    }
    if (bodies.empty()) {
        return;
    }
    centre /= static_cast<float>(bodies.size());

    // Closing ranks by a factor moves each body towards the middle of the line.
    const auto overflow = [&bodies, centre](float spacing) {
        float over = -std::numeric_limits<float>::max();
        float under = -std::numeric_limits<float>::max();
        for (const Body& body : bodies) {
            // At a spacing of 0.8, a body 5 to the right of the centre moves by -1: it reaches 1
            // less to the right and 1 more to the left.
            const float moved = (spacing - 1) * (body.place - centre);
            over = std::max(over, body.over + moved);
            under = std::max(under, body.under - moved);
        }
        return std::pair(over, under);
    };
    float spacing = 1;
    // A slide takes from one side what it adds to the other, so the sum tells whether any slide
    // can fit the line. An over of 0.5 with an under of -0.8 fits after sliding 0.5 to the left;
    // with -0.2 the sum is 0.3 and the ranks must close.
    if (const auto [over, under] = overflow(1); over + under > 0) {
        // Halves the range 12 times, down to about 0.0001, and looks for the widest spacing that
        // fits. The low end has been tried and fits, unless it never left 0.6; then the line may
        // still be too wide.
        float low = TightestSpacing;
        float high = 1;
        for (int step = 0; step < 12; ++step) {
            const float middle = (low + high) / 2;
            const auto [o, u] = overflow(middle);
            (o + u <= 0 ? low : high) = middle;
        }
        spacing = low;
    }
    const auto [over, under] = overflow(spacing);
    // The right edge goes first. If the line is still too wide at the tightest spacing, what is
    // left over falls on the left side.
    const float slide = over > 0 ? -over : (under > 0 ? under : 0);
    // An exact comparison works here, because spacing is still the literal 1 unless the search
    // ran.
    if (spacing == 1 && slide == 0) {
        return;
    }
    // Empty stands move as well, which keeps the line in order. With the centre at 1 and a spacing
    // of 0.8, a stand at 6 goes to 5.
    for (Transform* stand : stands) {
        Vec3 place = stand->LocalPosition();
        place.x = centre + (place.x - centre) * spacing;
        stand->SetLocalPosition(place);
    }
    Vec3 place = characterPositionParent->LocalPosition();
    // This adds to the shift that CenterLineUp has just set. The slide was measured across the
    // camera's view, so it fits only while the parent's x axis runs along that view at the same
    // scale.
    place.x += slide;
    characterPositionParent->SetLocalPosition(place);
}

} // namespace Game::World
