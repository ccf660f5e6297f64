/*
 * Adds small YAML fixtures to the running game's scenes and drives the helpers in them through
 * signals, touches and direct calls. Open prepares a road of two events, enters the wanted scene
 * and instantiates the fixture there; the tests then find its objects by path and let game time
 * pass with Step or Wait. Pools and the signal bus are mostly resolved from that scene's own
 * container, so Open has to come first. The last two tests need only the engine, not a whole game.
 */
#include "battle/presentation/FollowTargetUI.h"
#include "battle/rules/characters/PlayerCharacter.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Screen.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/WorldText.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/UILine.h"
#include "foundation/services/audio/AudioObject.h"
#include "foundation/services/audio/AudioReference.h"
#include "foundation/signals/CoreSignals.h"
#include "support/EngineTest.h"
#include "support/WorldTest.h"
#include "world/branching/MapAssets.h"
#include "world/branching/MapEventConnection.h"
#include "world/branching/UIMapForm.h"
#include "world/helpers/FloatingText.h"
#include "world/helpers/PlayerHelpers.h"
#include "world/map/MapFetcher.h"

#include <gmock/gmock.h>

namespace {

using namespace Game::World;

// Runs the helpers that the game's own scenes leave out, as fixtures added to those scenes.
class WorldHelpersTest : public WorldTest {
public:
    // The template is written before the game opens, so that it can be loaded by name afterwards.
    // Setting off on event 0 leads to the World scene; without it the fixture goes into Meta. The
    // closing step gives the new components a frame before the test looks at them.
    void Open(const std::string& fixture, bool inTheWorld = true) {
        WriteContent("templates/fixture.yaml", fixture);
        OpenRoad({"{type: VillageEvent, diceAbility: abilities/hero-die, manaItem: items/StartingMana}",
                  "{type: ScriptedBattleEvent, enemies: [enemies/troll], boss: true, eliteChance: Always, "
                  "winningLootTable: loot/lesson, losingLootTable: loot/lesson}"});
        if (inTheWorld) {
            SetOff(0);
        }
        scene = SceneManager::Get().Find(inTheWorld ? "World" : "Meta");
        Content::Get().LoadTemplate("fixture").Instantiate(scene->Root());
        game->Step();
    }

    // Throws when nothing matches the path, so a misspelt path fails here and not at a later use.
    static SceneObject& Find(std::string_view path) { return *Sight::FindPath(path).at(0); }

    // Null until Open has run.
    Scene* scene = nullptr;
};

TEST_F(WorldHelpersTest, TheArenasOpeningShowsTheLogoThenALetterUntilATap) {
    Open(R"(
name: Opening
rect: stretch
Canvas: {sortOrder: 100}
ArenaGameIntro: {introCamera: Intro Camera}
UIGameArenaIntro: {goLogo: Logo, logoAnimation: Logo, goLetter: Note, animationLetter: Note,
                   clipLetterAppear: animations/dialogs/Pop, clipLetterDisappear: animations/dialogs/Pop,
                   audioLetterAppear: sounds/form-open, audioLetterDisappear: sounds/form-close}
children:
  - {name: Intro Camera}
  - {name: Logo, Image: {}, ClipPlayer: {clip: {length: 2, tracks: {.: {scale: 1}}}}}
  - {name: Note, Image: {}, ClipPlayer: {}}
)");
    game->Wait(1.5F);
    // Hiding is not immediate: the logo is still there right after the signal. By 6.5 seconds logo
    // and camera are gone and the letter has yet to come; by 11.5 it is shown, and it stays until
    // the tap.
    scene->GetContainer().Resolve<SignalBus>().Fire(UIGameIntroLogoToggle{.show = false});
    EXPECT_TRUE(Shows("Opening/Logo"));
    game->Wait(5);
    EXPECT_FALSE(Shows("Opening/Logo") || Shows("Opening/Note") || Shows("Intro Camera"));
    game->Wait(5);
    EXPECT_TRUE(Shows("Opening/Note"));
    game->Tap(Vec2(600, 500));
    game->Wait(0.5F);
    EXPECT_FALSE(Shows("Opening/Note"));
}

TEST_F(WorldHelpersTest, TheHeroIsFollowedMarkedAndHeardStepping) {
    Open(R"(
name: Helpers
children:
  - {name: Follower, VirtualCamera: {priority: 0}, FollowPlayer: {}}
  - {name: Marker, TopOfPlayer: {}}
  - {name: Foot, FootStepper: {enabled: false, footStepSound: sounds/footstep, treshold: 0.1, target: ., localSpace: ..}}
)");
    EXPECT_EQ(Find("Follower").GetComponent<VirtualCamera>()->follow->Object().Tag(), "Player");
    EXPECT_FALSE(Find("Hud").GetComponentsInChildren<::UI::Core::Character::FollowTargetUI>().empty());

    std::vector<bool> steps;
    // A step is heard on coming down, not on going up: with a threshold of 0.1, the fall from 1 to
    // 0 counts and the later 0.05 does not. The stepper remembers earlier heights, so it must be
    // asked once for each position. It starts disabled so that its own updates do not use up a
    // step in between.
    for (const float height : {0.0F, 1.0F, 0.0F, 0.05F}) {
        Find("Helpers/Foot").GetTransform().SetLocalPosition({0, height, 0});
        steps.push_back(Find("Helpers/Foot").GetComponent<FootStepper>()->ShouldPlaySound());
    }
    EXPECT_THAT(steps, testing::ElementsAre(false, false, true, false));

    const auto* footstep = &Content::Get().Load<Audio::AudioReference>("sounds/footstep");
    const auto isHeardAt = [&](float height) {
        Find("Helpers/Foot").GetTransform().SetLocalPosition({0, height, 0});
        game->Step();
        // Compares the reference by address, so other sounds playing at the time do not count.
        return std::ranges::count(Sight::All<Audio::AudioObject>(), footstep, &Audio::AudioObject::AudioReference) > 0;
    };
    Find("Helpers/Foot").GetComponent<FootStepper>()->SetEnabled(true);
    EXPECT_FALSE(isHeardAt(1));
    EXPECT_TRUE(isHeardAt(0));

    auto& pool = scene->GetContainer().Resolve<FloatingText::Factory>();
    // The text is given without a sign and shown with a plus. Despawn hands it back to the pool,
    // which then has five idle.
    FloatingText& text = pool.Create("3", nullptr, Color(), Find("Marker").GetTransform());
    EXPECT_EQ(Sight::First<WorldText>()->Text(), "+3");
    text.Despawn();
    EXPECT_EQ(pool.IdleCount(), 5);
}

TEST_F(WorldHelpersTest, TheStickSendsTheWholeDragAndReturnsToItsCorner) {
    Open(R"(
name: Area
rect: stretch
Canvas: {sortOrder: 100}
HitArea: {}
JoystickArea: {rectTransformJoytstick: Stick, rectTransformKnob: Knob, maxKnobDistance: 100, canvasGroupBackground: Stick, m_ControlPath: stick}
children: [{name: Stick, rect: {anchor: bottom-left, pivot: 0.5, size: 200}, CanvasGroup: {}, children: [{name: Knob, rect: {size: 50}}]}]
)");
    // One step for each event, so that the press, the drag and the release are handled in separate
    // frames.
    const auto touch = [this](PointerInput::Kind kind, float x) {
        Input::Queue({.kind = kind, .position = {x, 300}});
        game->Step();
    };
    touch(PointerInput::Kind::Down, 700);
    touch(PointerInput::Kind::Move, 1000);
    // The value sent is the whole drag, 1000 - 700 = 300, although the knob stops at
    // maxKnobDistance from the press: 700 + 100 = 800.
    EXPECT_EQ(Input::ControlValue("stick"), Vec2(300, 0));
    EXPECT_NEAR(Find("Stick/Knob").GetTransform().Position().x, 800, 0.1F);
    // Release clears the value and takes the stick from the place of the touch back to where it
    // rests.
    touch(PointerInput::Kind::Up, 1000);
    EXPECT_EQ(Input::ControlValue("stick"), Vec2(0));
    EXPECT_NEAR(Find("Area/Stick").GetRectTransform().AnchoredPosition().x, 1820, 0.1F);
}

TEST_F(WorldHelpersTest, TheEndOfTheGameShowsItsPopupWhichLeadsHome) {
    Open(R"(
name: Frame
rect: stretch
Canvas: {sortOrder: 100}
UIWorldForm: {endOfGamePagePopupPage: The End, endOfGamePopupCloseButton: Home, pages: [The End], visibleOnStart: true, _alwaysVisible: true}
children: [{name: The End, UIPage: {}, children: [{name: Home, template: ui/button}]}]
)");
    // The form is visible from the start, but its page must stay hidden until the signal arrives.
    game->Wait(0.5F);
    EXPECT_FALSE(Shows("The End/Home"));
    scene->GetContainer().Resolve<SignalBus>().Fire<EndOfGameReachedSignal>();
    game->Tap("The End/Home");
    EXPECT_TRUE(ReachesVillage());
}

TEST_F(WorldHelpersTest, TheBranchingMapJoinsItsNodesAndSetsOffFromOne) {
    Open(R"(
name: Branches
rect: stretch
Canvas: {sortOrder: 100}
UIMapForm: {contentParent: Nodes, title: Title, playerMarker: Marker, visibleOnStart: true}
children: [{name: Nodes}, {name: Title, RichText: {style: text/title}}, {name: Marker, rect: {size: 10}}]
)",
         false);
    auto& form = *Find("Branches").GetComponent<::UI::Forms::UIMapForm>();
    auto& nodes = scene->GetContainer().Resolve<MapEventInstance::Factory>();
    // A node may have no event. The boss node takes the second event of the road that Open
    // prepared, and its icon follows from that.
    MapEventInstance& start = nodes.Create(nullptr, *form.ContentParent());
    MapEventInstance& boss = nodes.Create(Service<MapFetcher>().CurrentMap()[1], *form.ContentParent());
    EXPECT_EQ(boss.GetIcon(false), Engine::Service<SpriteLibrary>().Find("ui/map/boss"));

    // Placed before the road is created, because the road's points are checked straight
    // afterwards, with no frame in between to update them.
    boss.GetRectTransform().SetAnchoredPosition({300, 400});
    auto& roads = scene->GetContainer().Resolve<MapEventConnection::Factory>();
    MapEventConnection& road = roads.Create(start, boss, *form.ContentParent());
    const std::vector<Vec2>& points = road.GetComponent<UILine>()->Points();
    // The two inner points mirror each other about (150, 200), halfway to the boss at (300, 400).
    // Adding the distances checks both at once.
    EXPECT_LT(glm::distance(points.at(1), Vec2(200, 100)) + glm::distance(points.at(2), Vec2(100, 300)), 0.01F);

    MapEventInstance& detour = nodes.Create(nullptr, *form.ContentParent());
    detour.ConnectedInstances.emplace_back(&boss);
    const auto idleNodes = nodes.IdleCount();
    const auto idleRoads = roads.IdleCount();
    // The second round despawns what is already idle. The counts must still be one above the
    // start, since a node or road put into the pool twice could be handed out twice.
    for (int i = 0; i < 2; ++i) {
        detour.Despawn();
        road.Despawn();
        EXPECT_EQ(nodes.IdleCount(), idleNodes + 1);
        EXPECT_EQ(roads.IdleCount(), idleRoads + 1);
    }
    // A pooled node must forget its links, or its next user would inherit them.
    EXPECT_TRUE(detour.ConnectedInstances.empty());

    const int& departures = Count<PlayGameSignal>();
    start.ConnectedInstances.emplace_back(&boss);
    // The boss can be chosen because it is linked from the current node, so the link is added
    // first. One tap must cause exactly one departure.
    form.SetCurrentNode(start);
    game->Tap(Vec2(boss.GetTransform().Position()));
    game->Wait(0.5F);
    EXPECT_EQ(departures, 1);
}

using MapAssetsTest = EngineTest;

TEST_F(MapAssetsTest, ABranchingMapIsAsWideAsItsWidestColumn) {
    AddFile("data/branch.yaml", R"(
fight: {type: ScriptedBattleEvent, enemies: [enemies/troll], winningLootTable: loot/lesson, losingLootTable: loot/lesson}
pool: {type: BattleEventCollection, battleEvents: [branch/fight]}
map:
  type: ScriptableMap
  eliteBattles: [1, 2]
  mapColumns: [{mapEvents: [branch/fight]}, {mapEvents: [branch/fight, branch/fight], alignment: Edges}, {}])");
    const auto& map = Content::Get().Load<ScriptableMap>("branch/map");
    // The length counts the columns, the empty one included; the width is that of the fullest,
    // here the second with two events.
    EXPECT_EQ(map.Length(), 3);
    EXPECT_EQ(map.Width(), 2);
    EXPECT_EQ(Content::Get().Load<BattleEventCollection>("branch/pool").battleEvents.size(), 1);
}

TEST_F(MapAssetsTest, APlacedBattlesMarkersGoWhenItIsOver) {
    auto& locator = Spawn<EnemyLocator>("{Battle: {enemies: [enemies/troll], lootTable: loot/lesson}, "
                                        "EnemyLocator: {enemyLocators: [Spot]}, children: [{name: Spot}]}");
    // The name Spot in the fixture has been resolved to the child object. Cleanup then switches
    // off the locator's own object, and with it the children below.
    EXPECT_EQ(locator.enemyLocators.at(0)->Object().Name(), "Spot");
    locator.Cleanup();
    EXPECT_FALSE(locator.Object().ActiveSelf());
}

} // namespace
