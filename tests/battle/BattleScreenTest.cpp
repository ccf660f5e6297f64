/*
 * Plays whole battles by tapping the screen, then compares widgets and texts with the state of the
 * rules. Dummy and Battle write the events as text, with scripted rolls where the damage has to be
 * known beforehand. Begin starts to listen before the hero sets off, and records his latest roll,
 * the attacks in each of his turns and the turns that ended. Tests act through Use and
 * AttackEnemy, and AwaitMove holds them until the hero can act again. LineUpTest measures only
 * where the bodies stand.
 */
#include "battle/presentation/dice/DiceUI.h"
#include "battle/presentation/texts/ScrollingBattleText.h"
#include "battle/rules/abilities/OverallAbilityResult.h"
#include "battle/rules/characters/EnemyCharacter.h"
#include "battle/rules/characters/PlayerCharacter.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "support/WorldTest.h"
#include "world/events/ABattleEventData.h"
#include "world/map/MapFetcher.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <limits>
#include <set>

using testing::Each;
using testing::ElementsAre;

namespace {

constexpr std::string_view Attack = "Target/Attack";
constexpr std::string_view Loot = "winningLootTable: loot/battle, losingLootTable: loot/defeat";

// An enemy that always rolls a 1.
std::string Dummy(int health, int armor = 0, std::string_view abilities = "abilities/one-small",
                  std::string_view body = "goblin") {
    return fmt::format("{{name: Dummy, maxHealth: {}, armor: {}, characterTemplate: bodies/{}, abilities: [{}], "
                       "lootTable: {{experience: 1}}, "
                       "enemyDiceScript: {{rolls: [{{roll: 1}}, {{roll: 1}}, {{roll: 1}}]}}}}",
                       health, armor, body, abilities);
}

// Rolls 3 and 4 become "{roll: 3}, {roll: 4}". The hero's dice take them in order, two for a new
// turn and one for each die rolled again. Without rolls the list stays empty.
std::string Battle(const std::vector<std::string>& enemies, const std::vector<int>& rolls = {}) {
    std::string script;
    for (const int roll : rolls) {
        script += fmt::format("{}{{roll: {}}}", script.empty() ? "" : ", ", roll);
    }
    return fmt::format("{{type: ScriptedBattleEvent, enemies: [{}], playerDiceScript: {{rolls: [{}]}}, {}}}",
                       fmt::join(enemies, ", "), script, Loot);
}

class BattleScreenTest : public WorldTest {
protected:
    void Begin(const std::string& event, std::map<std::string, int> amounts = {}) {
        OpenRoad({event}, {.amounts = std::move(amounts)});
        // The listeners are set before SetOff, so that the first turn is recorded too. They stay
        // subscribed for as long as watches holds them.
        SignalBus& bus = Service<SignalBus>();
        watches.push_back(bus.On<TurnStartedSignal>().Subscribe([this](const TurnStartedSignal& signal) {
            if (&signal.Result->Character() == &Hero()) {
                roll = signal.Result;
                attacksOfTurn.push_back(0);
            }
        }));
        watches.push_back(bus.On<AttackStartedSignal>().Subscribe([this](const AttackStartedSignal& signal) {
            // An enemy's attack adds 0 but still reads back(), so a turn of the hero has to begin
            // before anyone attacks.
            attacksOfTurn.back() += signal.Character.Get() == &Hero() ? 1 : 0;
        }));
        watches.push_back(bus.On<AttackCompleteSignal>().Subscribe(
            [this](const AttackCompleteSignal& signal) { turnsEnded += signal.Character.Get() == &Hero() ? 1 : 0; }));
        SetOff(0);
    }

    void AwaitMove() {
        // With Cleave on, one button replaces those of the single enemies, so either kind means
        // that the hero may move. A failed ASSERT leaves only this method; the calling test goes
        // on.
        ASSERT_TRUE(game->WaitUntil(
            [] { return Playtest::Locate(Attack, true) || Playtest::Locate("Cleave All/Attack", true); }));
        game->Wait(0.4F);
    }

    void Use(std::string_view control) {
        game->Tap(control);
        // Gives the tap time to take effect; otherwise AwaitMove might find the old buttons and
        // take them for those of the next move.
        game->Wait(0.1F);
        AwaitMove();
    }

    void AttackEnemy(std::size_t index) {
        std::vector<Vec2> buttons;
        for (SceneObject* button : Sight::FindPath(Attack)) {
            buttons.push_back(Sight::PointOf(*button).value());
        }
        // Index 0 is the leftmost button, whatever order FindPath gives. Only buttons that are
        // there count, so after a kill the numbers close up.
        std::ranges::sort(buttons, {}, [](Vec2 point) { return point.x; });
        game->Tap(buttons.at(index));
    }

    static PlayerCharacter& Hero() { return Service<PlayerCharacter>(); }

    static std::vector<int> EnemyHealth() {
        std::vector<int> health;
        // The cast to a reference throws if the current event is no battle. The values come in the
        // order of Enemies() and can be negative: a blow of 18 leaves 5 - 18 = -13.
        for (const auto& enemy : dynamic_cast<ABattleEventData&>(*Service<MapFetcher>().CurrentEvent()).Enemies()) {
            health.push_back(enemy->HealthHandler().CurrentHealth());
        }
        return health;
    }

    static std::size_t Visible(std::string_view path) { return Sight::FindPath(path).size(); }

    // How dark a power's button is: shaded when it cannot be switched on.
    static float Shade(std::string_view power) {
        return Sight::FindPath(fmt::format("{}/Switch/Shade", power)).at(0)->GetComponent<Image>()->GetColor().a;
    }

    static std::string TextAt(std::string_view path) {
        return Sight::FindPath(path).at(0)->GetComponent<Label>()->Text();
    }

    std::shared_ptr<OverallAbilityResult> roll;
    std::vector<int> attacksOfTurn;
    int turnsEnded = 0;
    std::vector<Subscription> watches;
};

// Two dice make at least 2, so one blow ends a Dummy(2) with any roll, and a single tap finishes
// each wave. The one victory for both waves is awaited after the loop.
TEST_F(BattleScreenTest, EachWaveIsAnnouncedAndBeginsWithCleanPages) {
    Begin(fmt::format("{{type: SequencedBattleEvent, battleEvents: [{}, {}], {}}}", Battle({Dummy(2)}),
                      Battle({Dummy(2)}), Loot),
          {{"Stoneskin", 1}});
    const int& victories = Count<EventVictorySignal>();

    for (const std::string_view banner : {"\"WAVE 1 OF 2\"", "\"WAVE 2 OF 2\""}) {
        game->WaitFor(banner);
        EXPECT_EQ(Visible("Dice/Die"), 0);
        AwaitMove();
        EXPECT_FALSE(Shows(banner));
        EXPECT_EQ(Visible("Dice/Die"), 2);
        EXPECT_EQ(Visible("Widgets/Health"), 2);
        EXPECT_EQ(Visible(Attack), 1);
        EXPECT_EQ(Hero().Armor(), 1) << "the passive spell works, and only once";
        EXPECT_FLOAT_EQ(Shade("Stoneskin"), 0.6F) << "and is not to be switched";
        game->Tap(Attack);
    }
    EXPECT_TRUE(game->WaitUntil([&] { return victories == 1; }));
}

TEST_F(BattleScreenTest, ADefeatEmptiesTheBarAndLeadsBackToTheVillage) {
    Begin(Battle({Dummy(99, 0, "abilities/one-small, {type: AddAbility, amount: 50}")}));
    game->Tap(Attack);
    ASSERT_TRUE(game->WaitUntil([] { return !Hero().HealthHandler().IsAlive(); }));
    game->Wait(0.8F);

    Transform& bar = *Sight::FindText("Sir Rowan").at(0)->GetTransform().Find("../../Bar");
    EXPECT_EQ(bar.Find("Amount")->GetComponent<Label>()->Text(), "0");
    EXPECT_EQ(bar.Find("Fill")->AsRect()->Size().x, 0);
    EXPECT_EQ(bar.Find("Flash")->AsRect()->Size().x, 0);
    EXPECT_TRUE(ReachesVillage());
    EXPECT_EQ(Progress(), -1);
}

// The last sword splashes. These dice and its strength make 18, and splash 3.
const std::vector<int> SplashingRoll{3, 3, 4, 4};

TEST_F(BattleScreenTest, SplashGoesOnAfterAKill) {
    Begin(Battle({Dummy(5), Dummy(3), Dummy(50)}, SplashingRoll), {{"Sword", 5}});
    AwaitMove();
    AttackEnemy(0);
    ASSERT_TRUE(game->WaitUntil([this] { return turnsEnded == 1; }));
    // The first enemy is dead at -13, and still the others take the splash of 3: 3 - 3 = 0 and 50
    // - 3 = 47.
    EXPECT_THAT(EnemyHealth(), ElementsAre(5 - 18, 0, 47));
}

TEST_F(BattleScreenTest, ACleaveHitsAndSplashesAllButThoseThatASplashHasKilled) {
    Begin(Battle({Dummy(50), Dummy(50), Dummy(3)}, SplashingRoll), {{"Sword", 5}, {"Cleave", 1}, {"StartingMana", 2}});
    AwaitMove();
    const int mana = Hero().ManaHandler().CurrentMana();
    Use("Cleave/Switch");
    EXPECT_EQ(Visible(Attack), 0);

    game->Tap("Cleave All/Attack");
    ASSERT_TRUE(game->WaitUntil([this] { return turnsEnded == 1; }));
    // The first two each lose the blow's 18 and twice the splash of 3, which leaves 26. The third
    // has just the 3 health that one splash takes; a blow on top would leave it at -18, so 0 shows
    // that none fell.
    EXPECT_THAT(EnemyHealth(), ElementsAre(50 - 18 - 6, 50 - 18 - 6, 0));
    EXPECT_EQ(Hero().ManaHandler().CurrentMana(), mana - 2);
}

TEST_F(BattleScreenTest, TheAttackButtonsTellWhatTheBlowWillDo) {
    // The blow is 3 + 4 = 7, less the armor: 7 - 2 = 5 kills an enemy with 5 health but not one
    // with 6, and 7 - 9 is shown as 0 instead of -2.
    Begin(Battle({Dummy(5, 2), Dummy(6, 2), Dummy(1, 9)}, {3, 4}));
    AwaitMove();
    std::vector<std::string> looks;
    for (SceneObject* button : Sight::FindPath(Attack)) {
        const bool kills = button->GetComponent<Image>()->GetSprite()->id.ends_with("kill");
        looks.push_back(button->GetTransform().Find("Amount")->GetComponent<Label>()->Text() + (kills ? " kills" : ""));
    }
    EXPECT_THAT(looks, testing::UnorderedElementsAre("5 kills", "5", "0"));
}

TEST_F(BattleScreenTest, ARerollSparesLockedDiceUntilTheRerollsRunOut) {
    Begin(Battle({Dummy(99)}, {2, 2, 6}));
    AwaitMove();
    const auto tapDie = [this](std::size_t index) {
        game->Tap(Sight::PointOf(roll->DiceResults()[index]->DiceUI()->Object()).value());
    };
    tapDie(0);
    tapDie(1);
    Use("Reroll");
    EXPECT_TRUE(Shows("\"All dice are locked\""));

    // The refused reroll took nothing from the script, so the 6 is still there for this die once
    // it is unlocked. The damage is then 2 + 6, and 3 for the critical, which makes 11. That
    // spends the only reroll.
    tapDie(1);
    Use("Reroll");
    EXPECT_EQ(TextAt("Damage/Amount"), "11");
    EXPECT_EQ(TextAt("Reroll/Badge/Count"), "0");
    Use("Reroll");
    EXPECT_TRUE(Shows("\"No more rerolls\""));
    EXPECT_EQ(roll->Rerolls(), 1);
}

TEST_F(BattleScreenTest, PowersAreRefusedWithoutManaAndCunningIsNotToBeHadTwice) {
    Begin(Battle({Dummy(99)}, {5, 2, 1, 1, 1, 1}), {{"Cunning", 1}, {"Berserk", 1}});
    AwaitMove();
    Use("Berserk/Switch");
    EXPECT_TRUE(Shows("\"Not enough mana\""));
    // Cunning turns 5 and 2 into 6 and 3, and the critical adds 3: 12 in all. Further taps must
    // change nothing; switching the power off would bring back 5 + 2 = 7.
    for (int tap = 0; tap < 3; ++tap) {
        Use("Cunning/Switch");
        EXPECT_EQ(TextAt("Damage/Amount"), "12") << "6 and 3, and the critical that the 6 brings";
    }

    // Each of these turns uses two of the 1s in the script, so a damage of 2 shows that the
    // refused Cunning added nothing.
    for (int turn = 0; turn < 2; ++turn) {
        Use(Attack);
        Use("Cunning/Switch");
        EXPECT_TRUE(Shows("\"On cooldown\""));
        EXPECT_EQ(roll->Damage(), 2);
    }
}

TEST_F(BattleScreenTest, BloodlustBringsASecondTurnOnACleanPage) {
    Begin(Battle({Dummy(1), Dummy(99)}, {2, 2, 1, 2}), {{"Bloodlust", 1}, {"Fireball", 1}, {"StartingMana", 2}});
    AwaitMove();
    EXPECT_FLOAT_EQ(Shade("Fireball"), 0);
    Use("Fireball/Switch");
    EXPECT_FLOAT_EQ(Shade("Fireball"), 0.6F) << "the mana that is left does not pay for it again";
    AttackEnemy(0);
    game->WaitFor("\"BLOODLUST\"");
    AwaitMove();

    // The second turn comes before the other enemy can strike, so the health is still full. The
    // script's 1 and 2 make 3; a Fireball left over from the first turn would make it 8.
    EXPECT_EQ(Hero().HealthHandler().CurrentHealth(), Hero().HealthHandler().MaxHealth());
    EXPECT_EQ(Visible("Dice/Die"), 2);
    EXPECT_EQ(Visible(Attack), 1);
    EXPECT_FALSE(Shows("\"+5 Fireball\""));
    EXPECT_EQ(TextAt("Damage/Amount"), "3");
}

// A turn's widgets are those of an earlier turn, given back and taken again: nothing of that turn shows through.
TEST_F(BattleScreenTest, ALaterTurnShowsItsRollOnTheWidgetsOfAnEarlierOneAsIfTheyWereNew) {
    Begin(Battle({Dummy(99)}, {6, 2, 3, 4}), {{"Fireball", 1}, {"StartingMana", 3}});
    AwaitMove();
    Use("Fireball/Switch");
    // Holding the old result keeps its address from being used again, so a roll that differs from
    // first can only be that of a new turn.
    const std::shared_ptr<OverallAbilityResult> first = roll;
    // The Refs come up empty once a widget has been given back, while the plain addresses in made
    // still tell whether the same object is in use again. The test needs both.
    std::vector<Ref<AbilityUI>> earlier{first->Results().back()->UIInstance()};
    std::set<const SceneObject*> made{&earlier[0]->Object()};
    for (const auto& die : first->DiceResults()) {
        earlier.emplace_back(die->DiceUI());
        made.insert(&die->DiceUI()->Object());
    }
    game->Tap(Sight::PointOf(first->DiceResults()[0]->DiceUI()->Object()).value());
    ASSERT_TRUE(first->DiceResults()[0]->Locked());
    game->Tap(Attack);
    ASSERT_TRUE(game->WaitUntil([&] { return roll != first; }));
    // Counted so that the loop cannot pass without having met an idle die.
    int idleDice = 0;
    for (const SceneObject* object : made) {
        if (const auto* die = object->GetComponent<DiceUI>(); die != nullptr && !object->ActiveInHierarchy()) {
            ++idleDice;
            EXPECT_FALSE(die->RollDice()) << "a die given back by the roll bar bumps, as a new one does";
        }
    }
    EXPECT_GT(idleDice, 0);
    AwaitMove();
    Use("Fireball/Switch");

    for (const Ref<AbilityUI>& widget : earlier) {
        EXPECT_FALSE(widget) << "whatever knew a widget that was given back has lost it";
    }
    const Ref<AbilityUI> fireball = roll->Results().back()->UIInstance();
    ASSERT_TRUE(fireball);
    EXPECT_TRUE(made.contains(&fireball->Object()));
    EXPECT_TRUE(Shows("\"+5 Fireball\""));
    EXPECT_EQ(Visible("Die/Body/Lock"), 0) << "the lock of the last turn is not shown";
    for (const auto& die : roll->DiceResults()) {
        EXPECT_TRUE(made.contains(&die->DiceUI()->Object()));
        EXPECT_FALSE(die->Locked());
    }
    // A listener left from the earlier turn would answer this tap as well, and the die would be
    // locked and unlocked at once.
    game->Tap(Sight::PointOf(roll->DiceResults()[1]->DiceUI()->Object()).value());
    game->Wait(0.1F);
    EXPECT_TRUE(roll->DiceResults()[1]->Locked()) << "one tap locks once, however often the die was used";
    EXPECT_EQ(Visible("Die/Body/Lock"), 1);
}

TEST_F(BattleScreenTest, AWordAndACureRiseApart) {
    Begin(Battle({Dummy(1), Dummy(99)}, {2, 2, 1, 2}),
          {{"Bloodlust", 1}, {"Regeneration", 1}, {"Fireball", 1}, {"StartingMana", 3}});
    // Leaves room for the cure, which rises as a 2.
    Hero().HealthHandler().SetCurrentHealth(Hero().HealthHandler().MaxHealth() - 5);
    AwaitMove();
    Use("Fireball/Switch");

    // The texts over one plate, at each step: none may stand on another while both are seen.
    std::set<std::string> risen;
    // Keeps this huge value while no two texts share a plate, so risen is checked too, to show
    // that the word and the cure did appear.
    float closest = std::numeric_limits<float>::max();
    const Subscription watching = game->onStep.Subscribe([&] {
        std::vector<Sight::Text> rising;
        for (const Sight::Text& shown : Sight::Texts()) {
            if (shown.object->GetComponentInParent<UI::Core::Character::ScrollingBattleText>() != nullptr) {
                rising.push_back(shown);
                risen.insert(shown.text);
            }
        }
        for (std::size_t i = 0; i < rising.size(); ++i) {
            for (std::size_t j = i + 1; j < rising.size(); ++j) {
                if (std::abs(rising[i].position.x - rising[j].position.x) < 100) {
                    closest = std::min(closest, std::abs(rising[i].position.y - rising[j].position.y));
                }
            }
        }
    });
    AttackEnemy(0);
    game->WaitFor("\"BLOODLUST\"");
    AwaitMove();
    game->Wait(2);

    EXPECT_TRUE(risen.contains("BLOODLUST") && risen.contains("2")) << fmt::format("{}", fmt::join(risen, ", "));
    EXPECT_GT(closest, 45) << "pixels between the middles of two texts of a plate, at 1280x720";
}

TEST_F(BattleScreenTest, AStunnedHeroLosesOneTurn) {
    Begin(Battle(
        {Dummy(99, 0, "abilities/one-small, {type: ApplyEffectAbility, passiveEffect: effects/stun, target: Enemy}")}));
    game->Tap(Attack);
    game->WaitFor("\"STUNNED\"");
    // A stunned turn still begins and ends with its signals, so it has an entry of 0 here and
    // counts in turnsEnded.
    EXPECT_THAT(attacksOfTurn, ElementsAre(1, 0));
    EXPECT_EQ(turnsEnded, 2);
    EXPECT_EQ(Visible("Dice/Die"), 0);
}

TEST_F(BattleScreenTest, AFrozenEnemyLosesItsTurnAndTheFrostIsSpentForTheBattle) {
    Begin(Battle({Dummy(99)}), {{"Frost", 1}, {"StartingMana", 3}});
    // A reference, so it follows the count as the battle goes on. It takes in the attacks of both
    // sides, so a 1 leaves only the hero's own.
    const int& attacks = Count<AttackStartedSignal>();
    AwaitMove();
    Use("Frost/Switch");
    game->Tap(Attack);
    game->WaitFor("\"STUNNED\"");
    AwaitMove();
    EXPECT_EQ(attacks, 1) << "the enemy struck no blow";
    EXPECT_EQ(turnsEnded, 1);

    Use("Frost/Switch");
    EXPECT_TRUE(Shows("\"On cooldown\""));
}

TEST_F(BattleScreenTest, ARoundAgainstOneEnemyIsBrisk) {
    Begin(Battle({Dummy(99)}));
    AwaitMove();
    game->Tap(Attack);
    const double start = game->SecondsPlayed();
    game->WaitFor(Attack);
    EXPECT_LT(game->SecondsPlayed() - start, 5.5);
}

TEST_F(BattleScreenTest, APauseAtAnyMomentLeavesTheTurnAsItWas) {
    Begin(Battle({Dummy(999)}), {{"Fireball", 1}, {"StartingMana", 3}, {"Sword", 3}});
    const auto pause = [this] {
        game->Tap("Menu Button");
        game->WaitFor("\"RETURN\"");
        game->Wait(0.5F);
        EXPECT_FALSE(Shows("\"Sir Rowan\""));
        game->Tap("\"RETURN\"");
        game->WaitFor("\"Sir Rowan\"");
    };
    AwaitMove();
    Use("Fireball/Switch");
    game->Tap("Dice/Die");
    pause();
    AwaitMove();
    EXPECT_EQ(Visible("Body/Lock"), 1);
    EXPECT_EQ(Visible("Switch/Lit"), 1);
    EXPECT_TRUE(Shows("\"+5 Fireball\""));

    // The pause comes 0.15 seconds later each turn, from 0 up to 29 * 0.15 = 4.35 after the tap,
    // so that it meets the round at different stages. The healing keeps the hero alive through all
    // 30.
    for (int turn = 0; turn < 30; ++turn) {
        SCOPED_TRACE(turn);
        Hero().HealthHandler().SetHealth({.Difference = 99});
        game->Tap(Attack);
        game->Wait(0.15F * static_cast<float>(turn));
        pause();
        AwaitMove();
        ASSERT_EQ(turnsEnded, turn + 1);
        EXPECT_TRUE(Shows("Dice/Die") && Shows("Reroll") && Shows("Fireball/Switch"));
        EXPECT_EQ(TextAt("Damage/Amount"), std::to_string(roll->Damage()));
    }
}

TEST_F(BattleScreenTest, WhateverIsTappedATurnHasOneAttackAndOneEnd) {
    Begin(Battle({Dummy(9999), Dummy(9999, 0, "abilities/one-wild")}),
          {{"Sword", 5}, {"StartingMana", 3}, {"Cleave", 1}, {"Fireball", 1}, {"Cunning", 1}, {"Venom", 1}});
    AwaitMove();
    // Noted as points, so that a tap can land there even while the control is gone. The place of
    // Cleave All can be found only once Cleave is on, hence the Use before the last one.
    std::vector<Vec2> places;
    for (const std::string_view control :
         {"Reroll", "Dice/Die", "Cleave/Switch", "Fireball/Switch", "Cunning/Switch", "Venom/Switch"}) {
        places.push_back(game->WaitFor(control));
    }
    places.push_back(game->WaitFor(Attack));
    Use("Cleave/Switch");
    places.push_back(game->WaitFor("Cleave All/Attack"));

    Random& chance = Random::Cosmetic();
    for (int tap = 0; tap < 700; ++tap) {
        Hero().HealthHandler().SetHealth({.Difference = 99});
        game->Tap(places[chance.Range(0, static_cast<int>(places.size()))]);
        game->Wait(chance.Range(0, 3) == 0 ? chance.Range(0.0F, 0.4F) : 0);
    }
    game->Wait(1);
    AwaitMove();

    EXPECT_EQ(TextAt("Damage/Amount"), std::to_string(roll->Damage()));
    // The turn now waiting has had no attack, and its 0 has to go before the rest are compared.
    // More than 8 ended turns show that the taps really played the battle.
    attacksOfTurn.pop_back();
    EXPECT_GT(turnsEnded, 8);
    EXPECT_EQ(turnsEnded, attacksOfTurn.size());
    EXPECT_THAT(attacksOfTurn, Each(1));
}

// A line-up of wide bodies, on a screen of some shape: the positions as authored would put a brute in the third place
// partly off the right edge.
struct Screen {
    Vec2Int size;
    std::vector<std::string> bodies;
    bool moves; // Whether the line-up has to leave the place that centring gives it.
};

class LineUpTest : public WorldTest, public testing::WithParamInterface<Screen> {};

TEST_P(LineUpTest, KeepsEveryBodyOnTheScreen) {
    std::vector<std::string> enemies;
    for (const std::string& body : GetParam().bodies) {
        enemies.push_back(Dummy(99, 0, "abilities/one-small", body));
    }
    OpenRoad({Battle(enemies)}, {}, {.size = GetParam().size});
    SetOff(0);
    ASSERT_TRUE(game->WaitUntil([] { return Playtest::Locate(Attack, true).has_value(); }));

    const Camera& camera = *Camera::Main();
    // Viewport x is 0 at the left edge of the screen and 1 at the right. Each value starts at the
    // far edge and is pushed outwards by the corners.
    float left = 1;
    float right = 0;
    for (const std::string_view place : {"Positions/Hero", "Positions/First", "Positions/Second", "Positions/Third"}) {
        for (const SceneObject* stand : Sight::FindPath(place)) {
            for (const SpriteRenderer* sprite : stand->GetComponentsInChildren<SpriteRenderer>()) {
                const Rect bounds = sprite->sprite != nullptr ? sprite->sprite->Bounds() : Rect{};
                for (const Vec2& corner : {bounds.min, bounds.min + bounds.size}) {
                    const float x = camera.WorldToViewport(sprite->GetTransform().TransformPoint(Vec3(corner, 0))).x;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
    }
    EXPECT_GE(left, 0);
    EXPECT_LE(right, 1);
    // Centring alone puts the hero at -4.3 in the line-up, and the line-up at -(3.57 - 4.3) / 2.
    const Transform& hero = Sight::FindPath("Positions/Hero").at(0)->GetTransform();
    // Both x values go into one vector, so that a single distance tells whether either has moved.
    // Less than 0.01 counts as rounding.
    const Vec2 places(hero.LocalPosition().x, hero.Parent()->LocalPosition().x);
    EXPECT_EQ(glm::distance(places, Vec2(-4.3F, 0.365F)) > 0.01F, GetParam().moves)
        << fmt::format("the hero at {}, the line-up at {}, the bodies from {} to {}", places.x, places.y, left, right);
}

// Only the three goblins stay where centring puts them. Two goblins and a troll are tried on three
// shapes, about 1.33, 1.78 and 2.37 times as wide as high, since the room at the sides depends on
// the shape.
INSTANTIATE_TEST_SUITE_P(Shapes, LineUpTest,
                         testing::Values(Screen{{1280, 720}, {"goblin", "goblin", "goblin"}, false},
                                         Screen{{1024, 768}, {"goblin", "goblin", "troll"}, true},
                                         Screen{{1280, 720}, {"goblin", "goblin", "troll"}, true},
                                         Screen{{2560, 1080}, {"goblin", "goblin", "troll"}, true},
                                         Screen{{1024, 768}, {"troll", "troll", "troll"}, true},
                                         Screen{{2560, 1080}, {"ogre", "dragon", "troll"}, true}));

} // namespace
