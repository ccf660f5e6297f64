/*
 * Checks map events and battles at the level of the rules, with most of the content written as
 * YAML beside the numbers expected of it. Smart builds the text of a generated battle, MakeEvent
 * and Asset turn text into objects, and signals on the bus move the battle or the map along.
 * Amounts, the current event and logged errors carry over between the steps of a test, so the
 * order of its lines matters.
 */
#include "foundation/signals/ProjectSignals.h"
#include "support/RulesTest.h"

#include <climits>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using MapEventTest = RulesTest;

// Doubled braces are literal YAML braces to fmt; the three single pairs take leastHealth, slots
// and more, in that order.
std::string Smart(int leastHealth, const std::string& slots, const std::string& more = "") {
    return RulesTest::BattleYaml(
        "Smart",
        fmt::format(
            "statTemplate: {{eliteHealthMultiplier: 1.5}}, enemyCollection: {{enemyData: [{{name: Foe, maxHealth: {}, "
            "characterTemplate: body}}]}}, statDistributionProfiles: [{{statDistribution: [{}]}}], {}",
            leastHealth, slots, more));
}

TEST_F(MapEventTest, GeneratedEnemiesShareTheBudget) {
    // The budget is 100 health, 5 armour and -3 strength.
    const std::string third = "{StatPercentage: 0.67}, {StatPercentage: 0.33, elite: true}";
    // In the first case 20 and 30 health both fall short of 40, so they become one enemy of 50;
    // half the budget's 2.5 armour and -1.5 strength show as 2 and -2. In the others the 0.33 slot
    // comes first although listed second. Being the elite slot, it gets 33 x 1.5 = 49.5 health,
    // kept as 49, while its armour and strength stay unmultiplied.
    const std::pair<std::string, const char*> cases[] = {
        {Smart(40, "{StatPercentage: 0.5}, {StatPercentage: 0.2}, {StatPercentage: 0.3}"), "Foe 50/2/-2;Foe 50/2/-2;"},
        {Smart(1, third), "Foe 33/2/-1;Foe 67/3/-2;"},
        {Smart(1, third, "boss: true"), "Foe 49/2/-1;Foe 67/3/-2;"},
        {Smart(1, third, "eliteChance: Always"), "Elite Foe 49/2/-1;Foe 67/3/-2;"},
    };
    for (const auto& [yaml, expected] : cases) {
        std::string lineUp;
        for (const auto battle = MakeEvent(yaml); const auto& enemy : battle->Enemies()) {
            lineUp += fmt::format("{} {}/{}/{};", enemy->Name(), enemy->HealthHandler().CurrentHealth(), enemy->Armor(),
                                  enemy->WeaponStrength());
        }
        EXPECT_EQ(lineUp, expected);
    }

    // The range runs from 10 - 2 up to but excluding 10 + 2, so 12 must not turn up. With 200
    // draws, missing one of the four values is very unlikely.
    std::set<int> budgets;
    for (int draw = 0; draw < 200; ++draw) {
        budgets.insert(BattleIndexStatDistribution{.health = 10, .healthDiff = 2}.Health());
    }
    EXPECT_EQ(budgets, std::set({8, 9, 10, 11}));
}

TEST_F(MapEventTest, AnEditedShareIsMadeUpForByTheSlotsNotEditedLast) {
    auto& profile = Asset<StatDistributionProfile>("{type: StatDistributionProfile, statDistribution: "
                                                   "[{StatPercentage: 1}, {StatPercentage: 0}, {StatPercentage: 0}]}");
    const auto shares = [&profile] {
        std::string text;
        for (const auto& slot : profile.StatDistribution()) {
            text += fmt::format("{:.2f} ", slot.StatPercentage);
        }
        return text;
    };
    profile.Rebalance();
    EXPECT_EQ(shares(), "0.33 0.33 0.33 ");
    // No slot counts as edited yet, so the other two split the rest: (1 - 0.5) / 2 = 0.25.
    profile.EditShare(1, 0.5F);
    EXPECT_EQ(shares(), "0.25 0.50 0.25 ");
    // Slot 1 was edited last and keeps its 0.50, so slot 0 alone gives way: 1 - 0.50 - 0.40 =
    // 0.10.
    profile.EditShare(2, 0.4F);
    EXPECT_EQ(shares(), "0.10 0.50 0.40 ");
    // Editing the same slot again protects no other, so slots 0 and 1 share the remaining 0.8.
    profile.EditShare(2, 0.2F);
    EXPECT_EQ(shares(), "0.40 0.40 0.20 ");
}

TEST_F(MapEventTest, LootOfEveryWaveDropsOnceAndOnlyAWinEarnsTheEnemiesExperience) {
    const std::string wave =
        BattleYaml("Scripted", "enemies: [{name: Foe, maxHealth: 1, characterTemplate: body, lootTable: kit/won}]");
    const auto battle =
        MakeEvent<SequencedBattleEventData>(BattleYaml("Sequenced", "battleEvents: [" + wave + "," + wave + "]"));
    // Paid before SetCompleted, so as for a battle not won. The amounts are running totals: the
    // second payout adds 10 gold to these 11.
    battle->GiveLoot();
    EXPECT_EQ(Load("rules/Gold").Amount(), 11);
    EXPECT_EQ(Load("rules/Experience").Amount(), 1);

    // Index 2 lies past the two waves, 0 and 1, yet one enemy must still be listed.
    battle->SetIndex(2);
    EXPECT_EQ(battle->Enemies().size(), 1);
    battle->SetCompleted(true);
    battle->GiveLoot();
    EXPECT_EQ(Load("rules/Gold").Amount(), 21);
    EXPECT_EQ(battle->ExperienceGained(), 15);
}

TEST_F(MapEventTest, AForgottenEnemyHearsNoMorePhases) {
    const auto battle =
        MakeEvent(BattleYaml("Scripted", "enemies: [{name: Foe, maxHealth: 5, characterTemplate: body, effects: "
                                         "[{type: ChangeHealthEffect, activation: BattleStart, power: -1}]}]"));
    // Taken before PlayGameSignal, after which the battle lists a new enemy. Only the new one may
    // lose 1 health to its BattleStart effect.
    const auto forgotten = battle->Enemies().front();
    Bus().Fire<PlayGameSignal>();
    const auto fresh = battle->Enemies().front();
    Bus().Fire<IntroTransitionToEventSceneStarted>();
    RunFor(1);
    EXPECT_EQ(forgotten->HealthHandler().CurrentHealth(), 5);
    EXPECT_EQ(fresh->HealthHandler().CurrentHealth(), 4);
}

TEST_F(MapEventTest, AnEventWithoutABattleIsCompletedWhenItFinishes) {
    Map().SetCurrentEvent(Map().CurrentMap()[0]);
    Map().CurrentEvent()->Resolve();
    EXPECT_TRUE(Map().CurrentMap()[0]->Completed());

    Map().SetTargetEvent(1);
    Map().SetCurrentEvent(MakeEvent<MapEventData>("{type: FreeRewardEvent, rewardLootTable: {}}"));
    // A reward event does not finish inside Resolve: the index stays at 0 until the popup's
    // signal, then moves to the target, 1.
    Map().CurrentEvent()->Resolve();
    EXPECT_EQ(Map().ChapterCollection()->EventIndex(), 0);
    Bus().Fire<UIRewardPopupDeactivatedSignal>();
    EXPECT_EQ(Map().ChapterCollection()->EventIndex(), 1);
}

TEST_F(MapEventTest, AnEditedSaveStillGivesAChapterAndAHeroWhoCanFight) {
    for (const int value : {INT_MIN, -7, 99, INT_MAX}) {
        for (const char* id : {"rules/ChapterIndex", "rules/Chapter", "rules/Hero", "rules/Sword", "rules/Tower"}) {
            Load(id).SetAmount(value);
        }
        Hero().ResetCharacter();
        EXPECT_EQ(Map().CurrentMap().Count(), 2);
        // With two events the index is held between -1 and 1, so 99 gives the last event and -7
        // gives none.
        EXPECT_EQ(Map().ChapterCollection()->EventIndex(), value < 0 ? -1 : 1);
        EXPECT_TRUE(Hero().HealthHandler().IsAlive());
        EXPECT_EQ(Hero().AbilityHandler().Abilities().size(), 1);
    }
}

TEST_F(MapEventTest, TheContentCheckRejectsConfigurationFaults) {
    const std::string whole = "{StatPercentage: 1}";
    // In the first case an elite is demanded but no slot is marked elite. A least health of 101
    // exceeds the budget of 100, so no enemy fits.
    const std::pair<std::string, const char*> cases[] = {
        {Smart(1, whole, "eliteChance: Always"), "no profile is eligible"},
        {Smart(1, "{StatPercentage: 0.9}"), "must sum to 1"},
        {"{type: Chapter, events: [{difficulty: 1, mapEvent: " + Smart(1, whole) + "}]}", "has no stat row"},
        {"{type: Chapter, events: [{mapEvent: " + Smart(101, whole) + "}]}", "can have an empty line-up"},
        {BattleYaml("Scripted", "enemies: []"), "the line-up is empty"},
        {"{type: EnemyData, name: Foe, maxHealth: 1, characterTemplate: body, abilities: [{type: SplashDamageAbility}, "
         "kit/one-die]}",
         "needs a die before it"},
        {"{type: ScriptableBuilding, progressCompletionTime: {}, maxAmount: 2, buildingStages: [{}]}",
         "number of stages"},
        {"{type: WeaponInventoryItemObject, armory: rules/Tower, levels: [], fillerLevel: {weapon: kit/one-die}}",
         "level 1 or higher"},
        {"{type: Chapter, events: [{mapEvent: loops/waves}]}", "waves of its own"},
        {"{type: EnemyData, name: Foe, maxHealth: 1, characterTemplate: body, abilities: [loops/group], effects: [~]}",
         "cannot contain itself"},
    };
    // Both entries contain themselves. The file must exist before the cases that name them are
    // loaded.
    AddFile("data/loops.yaml", "group: {type: CompositeAbility, abilities: [loops/group]}\nwaves: " +
                                   BattleYaml("Sequenced", "battleEvents: [loops/waves]"));
    for (const auto& [yaml, fault] : cases) {
        Asset<DataAsset>(yaml);
    }
    AddFile("project.yaml", "{installers: [], firstScene: World}");
    const auto faults = Content::Get().Check();
    for (const auto& [yaml, fault] : cases) {
        // Times(1) also fails when the same fault is reported twice.
        EXPECT_THAT(faults, Contains(HasSubstr(fault)).Times(1));
    }
    // A missing loot table already fails on loading, so it cannot join the cases that wait for
    // Check.
    EXPECT_ANY_THROW(Asset<DataAsset>("{type: ScriptedBattleEvent, enemies: [], winningLootTable: kit/won}"));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("losingLootTable")));
}

TEST_F(MapEventTest, AnEventOfNoKnownKindIsLeftOutAndAnIneligibleLineUpIsNotDrawn) {
    class Detour : public ScriptableMapEvent {};
    Detour detour;
    EXPECT_EQ(Project().Resolve<MapEventData::Factory>().Create(detour, {0, 0}), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[MAPDATA] Instantiator not defined for ")));

    // Creation succeeds because the line-up is drawn only when Enemies is called, and that call
    // throws.
    const auto battle = MakeEvent(Smart(1, "{StatPercentage: 1}", "eliteChance: Always"));
    ASSERT_NE(battle, nullptr);
    EXPECT_THROW(battle->Enemies(), std::runtime_error);
}

} // namespace
