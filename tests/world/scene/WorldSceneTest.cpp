/*
 * Plays the events of a road as a player would, by taps, and checks what they leave behind. A
 * typical test writes the road as YAML with the builders below, sets off one event by its index
 * and taps its way through or out of it. It then waits for the village and reads Progress(), which
 * is -1 until an event is finished and then the index of the finished one. Signal counts are held
 * by reference from before the event starts, so they go on changing while the game runs.
 */
#include "battle/rules/abilities/OverallAbilityResult.h"
#include "battle/rules/bodies/BattleCharacter.h"
#include "battle/rules/characters/PlayerCharacter.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Fog.h"
#include "engine/ui/controls/Button.h"
#include "foundation/signals/CoreSignals.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <stdexcept>

namespace {

constexpr auto Loot = "winningLootTable: loot/lesson, losingLootTable: loot/lesson-lost";
constexpr auto Village =
    "{type: VillageEvent, diceAbility: abilities/hero-die, manaItem: items/StartingMana, healthRegen: 5, manaRegen: 1}";
// One loot table that is present but holds nothing, so a reward drawn from it has no card to
// offer.
constexpr auto NoCards = "{lootTables: [{}]}";

// The hero rolls nothing but sixes, which fells a goblin at a blow.
std::string Battle(std::string_view enemies) {
    // fmt turns each doubled brace into a single one, and only {} takes an argument. Several
    // enemies go in as one comma-separated string.
    return fmt::format("{{type: ScriptedBattleEvent, enemies: [{}], {}, playerDiceScript: {{rolls: [{{roll: 6}}, "
                       "{{roll: 6}}, {{roll: 6}}, {{roll: 6}}]}}}}",
                       enemies, Loot);
}

std::string Waves(std::string_view first, std::string_view second) {
    return fmt::format("{{type: SequencedBattleEvent, {}, battleEvents: [{}, {}]}}", Loot, Battle(first),
                       Battle(second));
}

std::string Talk(std::string_view steps) {
    return fmt::format("{{type: DialogEvent, encounter: bodies/farm-boy, dialogSteps: [{}]}}", steps);
}

class WorldSceneTest : public WorldTest {
public:
    void Attack() { game->Tap("Target/Attack"); }

    // The added quotes make the playtest look for text on the screen; without them it would take
    // the words for an object path.
    void ReadAndGoOn(const std::string& text) {
        game->WaitFor('"' + text + '"');
        game->Tap("Bubble Dialog/Page/Next");
    }

    // Leaves through the menu and checks that neither its freeze nor the fog lingers in the
    // village.
    void Exit() {
        game->Tap("Menu Button");
        game->Tap("\"EXIT\"");
        EXPECT_TRUE(ReachesVillage());
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(Fog::Current().enabled);
    }

    void PauseAndReturn() {
        game->Tap("Menu Button");
        game->Tap("\"RETURN\"");
    }

    // Takes the first match unasked, so the line-up must already be in the scene when this is
    // called.
    static float LineUpShift() { return Sight::FindPath("Positions").front()->GetTransform().LocalPosition().x; }
    static int Purse() { return Amount("items/Gold") + Amount("items/Wood") + Amount("items/Stone"); }
};

TEST_F(WorldSceneTest, EachWaveIsCentredAndTheVictoryFinishesTheEventOnce) {
    // One blow fells one goblin, so the first wave takes two attacks and the second takes one.
    OpenRoad({Waves("enemies/goblin, enemies/goblin", "enemies/goblin")});
    const int& intros = Count<IntroTransitionToEventSceneEnded>();
    const int& finished = Count<EventFinishedSignal>();
    const int& exits = Count<ExitGameSignal>();
    SetOff(0);
    const float twoAbreast = LineUpShift();
    Attack();
    game->Wait(2);
    Attack();
    // The second wave's intro has to be over before the line-up is measured, or the shift would
    // still be that of the first wave or on its way.
    ASSERT_TRUE(game->WaitUntil([&] { return intros == 2; }));
    // 3.4 / 4 = 0.85, the distance along x between the line-up of two goblins and that of one.
    EXPECT_NEAR(LineUpShift() - twoAbreast, 3.4F / 4, 0.01F);
    EXPECT_EQ(Sight::All<BattleCharacter>().size(), 2);
    EXPECT_TRUE(Fog::Current().enabled);

    Attack();
    game->WaitFor("\"VICTORY!\"");
    PauseAndReturn();
    // The comma operator puts the wait first, so the button is looked up only once its label
    // shows.
    const Ref<Button> button =
        (game->WaitFor("\"CONTINUE\""), Sight::FindPath("Continue").back()->GetComponent<Button>());
    // Two clicks with no frame between them; the event must still finish once and exit once.
    button->onClick.Raise();
    button->onClick.Raise();
    ASSERT_TRUE(ReachesVillage());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(Progress(), 0);
    EXPECT_FALSE(Fog::Current().enabled);
}

TEST_F(WorldSceneTest, TheMenuFreezesAnEnemysTurnAndLeavingItCostsNothing) {
    OpenRoad({Battle("enemies/troll")});
    const int& turns = Count<TurnStartedSignal>();
    const HealthHandler& health = Service<PlayerCharacter>().HealthHandler();
    SetOff(0);
    Attack();
    // The hero has the first turn, so the second is the troll's, and the menu opens in the middle
    // of it.
    ASSERT_TRUE(game->WaitUntil([&] { return turns == 2; }));
    game->Tap("Menu Button");
    // Ten seconds of frames run behind the open menu. Were the troll's turn to go on, the turn
    // count would pass 2 or the hero would lose health.
    game->Wait(10);
    EXPECT_EQ(turns, 2);
    EXPECT_EQ(health.CurrentHealth(), health.MaxHealth());

    game->Tap("\"RETURN\"");
    Attack();
    // Turn 4 is the troll's second, so the hero has been through a whole enemy turn before
    // leaving.
    ASSERT_TRUE(game->WaitUntil([&] { return turns == 4; }));
    game->Wait(1);
    Exit();
    EXPECT_EQ(Progress(), -1);

    SetOff(0);
    Attack();
    EXPECT_EQ(health.CurrentHealth(), health.MaxHealth());
}

TEST_F(WorldSceneTest, TheMenuMayBeOpenedAtAnyMomentOfABattle) {
    OpenRoad({Waves("enemies/goblin", "enemies/goblin")});
    const int& finished = Count<EventFinishedSignal>();
    SetOff(0);
    for (int round = 0; round < 1000 && !Playtest::Locate("\"CONTINUE\"", true); ++round) {
        PauseAndReturn();
        // The pause grows from 0 to 0.38 seconds and starts over every 20 rounds, so the menu
        // opens at shifting points of the turns and intros.
        game->Wait(0.02F * static_cast<float>(round % 20));
        // Nothing is found while the button refuses taps; such a round only opens and closes the
        // menu.
        if (const auto attack = Playtest::Locate("Target/Attack", true)) {
            game->Tap(*attack);
        }
    }
    // Tap throws if the button never shows, so a battle still unwon after 1000 rounds fails here.
    game->Tap("\"CONTINUE\"");
    ASSERT_TRUE(ReachesVillage());
    EXPECT_EQ(finished, 1);
}

TEST_F(WorldSceneTest, LeavingDuringAnIntroFinishesNothing) {
    OpenRoad({Waves("enemies/goblin", "enemies/goblin"), Talk("{dialog: Hello}"), Village});
    const int& intros = Count<IntroTransitionToEventSceneStarted>();
    const int& finished = Count<EventFinishedSignal>();
    SetOff(0);
    Attack();
    // This counts intros started, not ended, so the menu opens while the second wave is still
    // coming in.
    ASSERT_TRUE(game->WaitUntil([&] { return intros == 2; }));
    Exit();
    // Enters and leaves the battle again, then the dialog and the village. Leaving must not count
    // as finishing for any of the three kinds.
    for (int event = 0; event < 3; ++event) {
        SetOff(event);
        Exit();
    }
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(Progress(), -1);
}

TEST_F(WorldSceneTest, ATapCutsTheCamerasMoveShort) {
    OpenRoad({Village});
    SetOff(0);
    // Six frames let the move begin, the tap takes four and the last wait twelve, so the view must
    // have settled after about 0.37 seconds.
    game->Wait(0.1F);
    game->Tap(Vec2(600, 400));
    game->Wait(0.2F);
    ASSERT_EQ(VirtualCamera::Count(), 1);
    EXPECT_EQ(VirtualCamera::At(0)->Name(), "Battle View");
}

TEST_F(WorldSceneTest, ADialogPaysOneCardOfItsRewardAndGoesOn) {
    // The first reward has no cards, so the talk goes straight on from "Nothing"; the second stops
    // it until a card is chosen.
    OpenRoad({Talk(fmt::format("{{dialog: Nothing, Reward: {}}}, {{dialog: Choose, Reward: loot/farm-gifts}}, "
                               "{{dialog: Farewell}}, {{dialog: ''}}, {{dialog: Unsaid}}",
                               NoCards))});
    const int& finished = Count<EventFinishedSignal>();
    const int before = Purse();
    SetOff(0);
    ReadAndGoOn("Nothing");
    ReadAndGoOn("Choose");
    game->WaitFor("\"CHOOSE REWARD\"");
    PauseAndReturn();

    // Two fingers, one on each card.
    game->Wait(1);
    const std::array cards{game->WaitFor("\"25 logs\""), game->WaitFor("\"20 gold\"")};
    // Both presses arrive in one frame and both releases in the next. Only the first card may pay:
    // the purse grows by its 25 logs, where both cards would make it 45.
    for (const auto kind : {PointerInput::Kind::Down, PointerInput::Kind::Up}) {
        Input::Queue({.kind = kind, .position = cards[0], .pointerId = 0});
        Input::Queue({.kind = kind, .position = cards[1], .pointerId = 1});
        game->Step();
    }
    ReadAndGoOn("Farewell");
    ASSERT_TRUE(ReachesVillage());
    EXPECT_EQ(Purse(), before + 25);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Progress(), 0);
}

TEST_F(WorldSceneTest, AVillagesDieIsRolledInTheNextBattleAndInNoOther) {
    OpenRoad({Village, Talk("{dialog: Hello}"), Battle("enemies/goblin")});
    SetOff(0);
    game->WaitFor("\"Regain 5 health\"");
    EXPECT_TRUE(Shows("\"Blue Tea\""));
    game->Tap("\"Borrow a die\"");
    ASSERT_TRUE(ReachesVillage());
    SetOff(1);
    ReadAndGoOn("Hello");
    ASSERT_TRUE(ReachesVillage());

    // A battle that is never fought to its end does not use the die up.
    SetOff(2);
    game->WaitFor("Target/Attack");
    game->KillAndRestart();
    AwaitVillage();

    int damage = 0;
    // Subscribed after the restart, because that builds a new application with services of its
    // own.
    const Subscription rolled = Service<SignalBus>().On<PlayerRolledSignal>().Subscribe(
        [&damage](const PlayerRolledSignal& signal) { damage = signal.Roll->Damage(); });
    std::vector<int> blows;
    // The battle is fought twice: the borrowed die makes three dice the first time, and finishing
    // that battle uses it up, which leaves two.
    for (const int dice : {3, 2}) {
        SetOff(2);
        EXPECT_EQ(Service<PlayerCharacter>().DiceCount(), dice);
        Attack();
        blows.push_back(damage);
        game->Tap("\"CONTINUE\"");
        ASSERT_TRUE(ReachesVillage());
    }
    // Every die rolls a six, so the third adds 6: three make 18 where two make 12.
    EXPECT_GE(blows[0], blows[1] + 6);
}

TEST_F(WorldSceneTest, ADefeatTakesTheVillagesDieOutOfTheSave) {
    // The troll's 999 health outlasts the hero's blow and its 99 extra fells the hero in return,
    // so a single attack loses the battle.
    OpenRoad(
        {Village, Battle("{name: Troll, maxHealth: 999, characterTemplate: bodies/troll, lootTable: {experience: 1}, "
                         "abilities: [{type: AddAbility, amount: 99}]}")});
    SetOff(0);
    game->Tap("\"Borrow a die\"");
    ASSERT_TRUE(ReachesVillage());
    SetOff(1);
    Attack();
    ASSERT_TRUE(ReachesVillage());
    // This restart raises no quitting signal, so the die must have left the save at the defeat
    // itself and not at a later shutdown.
    game->KillAndRestart();
    AwaitVillage();
    EXPECT_EQ(Service<PlayerCharacter>().DiceCount(), 2);
}

TEST_F(WorldSceneTest, AFullHandTakesNoDieButManaIsKept) {
    // Five swords fill the hand, which leaves no room for a borrowed die.
    OpenRoad({Village}, {.amounts = {{"Sword", 5}}});
    SetOff(0);
    game->WaitFor("\"Your hand is full\"");
    // A second's grace, so that the die's button is found to refuse taps for good and not merely
    // because the screen is still opening.
    game->Wait(1);
    EXPECT_FALSE(Playtest::Locate("\"Borrow a die\"", true));
    game->Tap("\"Gain 1 mana\"");
    ASSERT_TRUE(ReachesVillage());
    game->Restart();
    AwaitVillage();
    EXPECT_EQ(Amount("items/StartingMana"), 1);
    EXPECT_EQ(Progress(), 0);
}

TEST_F(WorldSceneTest, AVillageHealsUpToTheFullAndRefusesAChoiceItDoesNotOffer) {
    OpenRoad({Village});
    const int& finished = Count<EventFinishedSignal>();
    SetOff(0);
    game->WaitFor("\"Regain 5 health\"");
    HealthHandler& health = Service<PlayerCharacter>().HealthHandler();
    // Two below the full, so that 5 points of healing would overshoot by 3 and must be cut off at
    // the maximum.
    health.SetCurrentHealth(health.MaxHealth() - 2);

    // The bus comes from the World scene's own container, where the village's choice is handled.
    const SignalBus& world = SceneManager::Get().Find("World")->GetContainer().Resolve<SignalBus>();
    // 3 is none of the choices on offer. The signal must throw before it heals the hero or
    // finishes the event, as the next two checks confirm.
    EXPECT_THROW(world.Fire(VillageEventChoiceSignal{.Choice = static_cast<VillageEventChoice>(3)}), std::out_of_range);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(health.CurrentHealth(), health.MaxHealth() - 2);

    game->Tap("\"Regain 5 health\"");
    ASSERT_TRUE(ReachesVillage());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(health.CurrentHealth(), health.MaxHealth());
    EXPECT_EQ(Progress(), 0);
}

TEST_F(WorldSceneTest, EventsWithoutAHandlerFinishAndReturn) {
    OpenRoad({"{type: EmptyEvent}", fmt::format("{{type: FreeRewardEvent, rewardLootTable: {}}}", NoCards),
              "{type: FreeRewardEvent, isStartingReward: true, rewardLootTable: {lootTables: [{lootTableItems: "
              "[{lootItem: {inventoryItemObject: spells/Cleave, amountRange: 1}}]}]}}"});
    for (int event = 0; event < 3; ++event) {
        SetOff(event);
        if (event == 2) {
            game->WaitFor("\"CHOOSE STARTING BONUS\"");
            // The table holds a single item, so there is one card and no second place is filled.
            EXPECT_FALSE(Shows("Cards/Second"));
            EXPECT_TRUE(Shows("\"Activation cost: \""));
            game->Tap("\"POWER\"");
        }
        ASSERT_TRUE(ReachesVillage());
        EXPECT_EQ(Progress(), event);
        EXPECT_FALSE(Fog::Current().enabled);
    }
}

TEST_F(WorldSceneTest, ATargetOutsideTheMapIsLoggedAndReturns) {
    OpenRoad({});
    // The road is empty, so index 99 has no event. The game must log that and go back to the
    // village with the progress unchanged.
    SetOff(99);
    EXPECT_TRUE(ReachesVillage());
    EXPECT_EQ(Progress(), -1);
    EXPECT_THAT(game->Errors(), testing::ElementsAre(testing::HasSubstr("no event 99")));
    game.reset();
}

TEST_F(WorldSceneTest, TheContentCheckRejectsALineUpLongerThanThePositions) {
    // The fault sits in the second wave, and the check has to find it without a battle being set
    // off.
    OpenRoad({Waves("enemies/goblin", "enemies/goblin, enemies/goblin, enemies/goblin, enemies/goblin")});
    Content::Get().Check();
    EXPECT_THAT(game->Errors(), testing::ElementsAre(testing::HasSubstr("more enemies than there are positions")));
    game.reset();
}

TEST_F(WorldSceneTest, TheEnemyOfTheAuthoringGuideFights) {
    std::ifstream file(QUARNEL_SOURCE_DIR "/docs/authoring-content.md");
    const std::string guide(std::istreambuf_iterator<char>(file), {});
    // Group 1 is the file name given in backticks after "as", group 2 the YAML block that follows.
    // No other backtick may stand between the two, so a name is paired with its own block.
    const std::regex listing(R"(as `(\S+\.yaml)`[^`]*```yaml\n([^`]*)```)");
    for (auto it = std::sregex_iterator(guide.begin(), guide.end(), listing); it != std::sregex_iterator(); ++it) {
        // Written before the road is opened, so that the battle can refer to the guide's enemy by
        // its id.
        WriteContent(it->str(1), it->str(2));
    }
    OpenRoad({Battle("toadstool-king")});
    SetOff(0);
    game->WaitFor("\"Toadstool King\"");
    Attack();
    game->WaitFor("\"1 Poison a turn\"");
}

} // namespace
