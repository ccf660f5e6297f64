/*
 * Runs items, buildings, dice, heroes, weapons and loot against a small YAML content set and
 * checks what ends up in the save. The fixture adds that content and enters its project store;
 * items then read and write through the store entered last, and project amounts go on to
 * Preferences under the item's name. Some tests write to Preferences directly or put another one
 * in its place, and then enter the project store again before they use an item.
 */
#include "battle/rules/abilities/CompositeAbility.h"
#include "engine/core/Log.h"
#include "engine/preferences/Preferences.h"
#include "foundation/data/buildings/ScriptableBuilding.h"
#include "foundation/data/dice/DiceFaces.h"
#include "foundation/data/dice/MetaDie.h"
#include "foundation/data/dice/RuntimeDiceArray.h"
#include "foundation/data/hero/HeroInventoryItemObject.h"
#include "foundation/data/hero/WeaponInventoryItemObject.h"
#include "foundation/data/inventory/ScriptableInventoryDataFetcher.h"
#include "foundation/data/loot/LootItem.h"
#include "foundation/data/loot/LootTable.h"
#include "foundation/data/progress/TutorialState.h"
#include "support/RulesTest.h"
#include "support/TemporaryFolder.h"

#include <climits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::Pair;

// Limit is listed in neither store, so its amount stays in memory. The scene store has a Gold and
// a Mana of its own: Mana takes its start from the parent, Gold passes its changes up to it. The
// figures in the tests come from here, such as the price of 7 against 10 Gold and the build time
// of 90 s.
constexpr const char* Items = R"(
Gold: {type: PlayerInventoryCurrencyObject, initialValue: 10, spriteAssetIndex: 2}
Limit: {type: PlayerInventoryItemObject, initialValue: 10}
Mana: {type: PlayerInventoryItemObject, initialValue: 8, max: i/Limit}
MillTime: {type: PlayerInventoryItemObject}
Start: {type: PlayerInventoryItemObject, initial: i/Limit}
Mill:
  type: ScriptableBuilding
  maxAmount: 1
  progressCompletionTime: i/MillTime
  buildingStages: [{upgradeMinutes: 1, upgradeSeconds: 30, requirements: [{itemObject: i/Gold, amount: 7}]}]
faces: {type: DiceFaces, instanceID: 41, values: [2, 4, 6]}
Dice: {type: PlayerDiceArray, initialItems: [{diceType: Wood, value: 5, diceFaces: i/faces}, {diceType: Gold, value: 2}]}
project:
  type: ScriptableInventoryDataFetcher
  manageCollections: [{type: PlayerInventoryObjectCollection, inventoryItems: [i/Gold, i/Mana, i/Mill, i/MillTime, i/Start]}]
  manageArrays: [i/Dice]
scene:
  type: ScriptableInventoryDataFetcher
  parentFetcher: i/project
  dataFetcherType: NonPersistent
  manageCollections: [{type: PlayerInventoryObjectCollection, inventoryItems: [i/Gold, i/Mana]}]
  inheritCollections: [{type: PlayerInventoryObjectCollection, inventoryItems: [i/Mana]}]
  propagateCollections: [{type: PlayerInventoryObjectCollection, inventoryItems: [i/Gold]}]
)";

class InventoryTest : public BareContentTest {
public:
    InventoryTest() {
        AddFile("data/i.yaml", Items);
        Enter("i/project");
    }

    // The store entered last is the one that items use. A NonPersistent store loses its amounts
    // when it is entered again, while the project store finds its own in the save.
    static void Enter(const std::string& store) { Load<ScriptableInventoryDataFetcher>(store).InitializeDataFetcher(); }
    // Looked up on each call because some tests provide another Preferences; a reference kept from
    // before would still mean the old one.
    static Preferences& Save() { return Engine::Service<Preferences>(); }
};

TEST_F(InventoryTest, AmountsAreCappedAndReportOnlyRealChanges) {
    std::vector<std::pair<int, int>> heard;
    auto& mana = Load("i/Mana");
    owner.Listen(mana.onAmountUpdated, [&heard](int amount, int change) { heard.emplace_back(amount, change); });
    EXPECT_EQ(mana.Amount(), 8);
    EXPECT_FALSE(Save().HasKey("Mana"));
    // The cap is Limit's 10, so 8 + 5 ends at 10 and the reported change is 2, not 5.
    mana.AddAmount(5);
    // Already at the cap, so there is no change and no report. The plain int sum 10 + INT_MAX
    // would overflow.
    mana.AddAmount(INT_MAX);
    // A limit of zero means no cap, so the next set goes from 10 to 50. Amounts have no floor
    // either: -1 is kept, with a change of -51.
    Load("i/Limit").SetAmount(0);
    mana.SetAmount(50);
    mana.SetAmount(-1);
    EXPECT_THAT(heard, ElementsAre(Pair(10, 2), Pair(50, 40), Pair(-1, -51)));

    // Text where a number belongs reads as the initial value.
    Save().SetString("Mana", "plenty");
    EXPECT_EQ(mana.Amount(), 8);
}

TEST_F(InventoryTest, ALessonIsCompleteOnlyWithAllItsBits) {
    using enum ETutorialStep;
    auto& flags = Load("i/Limit"); // A new player's flags: FirstReroll and FirstVictory.
    int writes = 0;
    owner.Listen(flags.onAmountUpdated, [&writes](int /*amount*/, int /*change*/) { ++writes; });
    // The lesson flags are bits of the first item's amount. Limit starts at 10, which is the two
    // flags 2 and 8.
    TutorialState state(&flags, &Load("i/MillTime"));
    EXPECT_TRUE(state.IsComplete(None));
    EXPECT_TRUE(state.IsComplete(FirstReroll | FirstVictory));
    state.Set(FirstAttack);
    // The bit is already set, so the amount stays the same and the listener still counts one
    // write.
    state.Set(FirstAttack);
    EXPECT_EQ(writes, 1);
    // The lesson is made of several flags, and FirstHighRoll is still absent.
    EXPECT_FALSE(state.IsComplete(FirstBattleLesson));
    state.Set(FirstHighRoll);
    EXPECT_TRUE(state.IsComplete(FirstBattleLesson));
    // All four low bits, 1 + 2 + 4 + 8. Unsetting the lesson clears them together.
    EXPECT_EQ(flags.Amount(), 15);
    state.Unset(FirstBattleLesson);
    EXPECT_EQ(flags.Amount(), 0);
    EXPECT_FALSE(state.IsComplete(FirstAttack));
    state.SetMetaTutorialStep(3);
    EXPECT_EQ(state.MetaTutorialStep(), 3);
}

// Nothing is kept in the item: each read goes through the stores and says where it found the amount.
TEST_F(InventoryTest, EveryReadOfAnAmountAsksTheStore) {
    auto& gold = Load("i/Gold");
    std::vector<std::string> lines;
    const LogLevel before = Log::Level();
    Log::SetLevel(LogLevel::Debug);
    owner.Listen(Log::Written(), [&lines](LogLevel /*level*/, std::string_view line) {
        if (line.find("[DATA] Fetched") != std::string_view::npos) {
            lines.emplace_back(line);
        }
    });
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(gold.Amount(), 10);
    }
    // The level is shared by the whole process, so it is put back before anything is checked.
    Log::SetLevel(before);
    EXPECT_EQ(lines.size(), 3);
}

TEST_F(InventoryTest, AnAmountFollowsTheSaveWhateverChangesIt) {
    auto& gold = Load("i/Gold");
    EXPECT_EQ(gold.Amount(), 10);
    // This write goes past the item; a copy kept in the item would still say 10.
    Save().SetInt("Gold", 3);
    EXPECT_EQ(gold.Amount(), 3);
    Save().Delete("Gold");
    EXPECT_EQ(gold.Amount(), 10);
    gold.SetAmount(4);
    EXPECT_EQ(gold.Amount(), 4);
    // The new amount shows inside the transaction at once, and is taken back when the exception
    // unwinds past it.
    EXPECT_THROW(
        {
            const Preferences::Transaction purchase;
            gold.SetAmount(9);
            EXPECT_EQ(gold.Amount(), 9);
            throw std::runtime_error("the purchase fails");
        },
        std::runtime_error);
    EXPECT_EQ(gold.Amount(), 4);

    // Another save, opened when a scene loads, maybe where the last one was.
    const TemporaryFolder folder;
    // A temporary that is gone at the end of the statement, so the 30 must be on the disk when the
    // next line opens the same folder.
    Preferences(folder.Path()).SetInt("Gold", 30);
    Engine::Provide(std::make_shared<Preferences>(folder.Path()));
    EXPECT_EQ(Save().GetInt("Gold"), 30);
    Enter("i/project");
    EXPECT_EQ(gold.Amount(), 30);
    Save().Delete("Gold");
    EXPECT_EQ(gold.Amount(), 10);
}

TEST_F(InventoryTest, ASceneStoreInheritsAndPropagatesUntilItsSceneLoadsAgain) {
    Load("i/Mana").SetAmount(4);
    Enter("i/scene");
    // The scene's Gold has nothing stored yet, so the 3 goes up whole: 10 + 3 = 13 in the save.
    // The next set passes up the difference alone, 5 - 3 = 2, which makes 15.
    Load("i/Gold").SetAmount(3);
    EXPECT_EQ(Save().GetInt("Gold"), 13);
    Load("i/Gold").SetAmount(5);
    EXPECT_EQ(Save().GetInt("Gold"), 15);
    // Mana is inherited but not propagated: it starts from the project's 4, and the 2 added here
    // stay in the scene.
    Load("i/Mana").AddAmount(2);
    EXPECT_EQ(Load("i/Mana").Amount(), 6);

    // Entering the scene again drops its amounts. Mana comes from the project once more and Gold
    // reads as its initial 10, while the 15 in the project stays.
    Enter("i/scene");
    EXPECT_EQ(Load("i/Mana").Amount(), 4);
    EXPECT_EQ(Load("i/Gold").Amount(), 10);
    Enter("i/project");
    EXPECT_EQ(Load("i/Gold").Amount(), 15);
    Enter("i/scene");
    // The fresh store counts from zero again, although Gold would read as 10, so 15 + 1 = 16.
    Load("i/Gold").SetAmount(1);
    EXPECT_EQ(Save().GetInt("Gold"), 16);
}

TEST_F(InventoryTest, AnAmountNeverSavedFollowsTheItemThatItStartsFrom) {
    auto& start = Load("i/Start");
    auto& limit = Load("i/Limit"); // Kept in memory, not in the save.
    EXPECT_EQ(start.Amount(), 10);
    // Saving another item must not fix Start's amount: it has no key of its own yet and still
    // follows Limit down to 6.
    Load("i/Gold").SetAmount(4);
    limit.SetAmount(6);
    EXPECT_EQ(start.Amount(), 6);
    Save().SetInt("Start", 2);
    EXPECT_EQ(start.Amount(), 2);
    limit.SetAmount(7);
    EXPECT_EQ(start.Amount(), 2);
}

TEST_F(InventoryTest, DiceAreSavedInTheirExactFormAndFindTheirFacesAgain) {
    auto& array = Load<PlayerDiceArray>("i/Dice");
    RuntimeDiceArray dice(&array);
    EXPECT_EQ(dice.Items().size(), 2);
    EXPECT_FALSE(Save().HasKey("Dice"));
    dice.Items()[1]->SetValue(3);
    // Changing one die writes the whole array. Types are written as numbers, Wood as 1 and Gold as
    // 4, and faces by their instanceID, with 0 for a die that has none.
    EXPECT_EQ(Save().GetString("Dice"), R"({"Items":[{"diceType":1,"value":5,"diceFaces":{"instanceID":41}},)"
                                        R"({"diceType":4,"value":3,"diceFaces":{"instanceID":0}}]})");
    dice.Items()[1]->Expend();
    const auto reloaded = array.Items();
    ASSERT_EQ(reloaded.size(), 1);
    // The value 5 lies past the three faces 2, 4 and 6 and gives the last of them, so the faces
    // were found again by their id 41.
    EXPECT_EQ(reloaded[0]->DiceFaceValue(), 6);

    // The value does not fit an int and the faces above do not have the id 7, yet the die loads
    // and shows a 6.
    Save().SetString("Dice", R"({"Items":[{"diceType":2,"value":99999999999,"diceFaces":{"instanceID":7}}]})");
    EXPECT_EQ(array.Items().at(0)->DiceFaceValue(), 6);
}

TEST_F(InventoryTest, DiceThatCannotBeReadAreKeptAside) {
    auto& array = Load<PlayerDiceArray>("i/Dice");
    // Each text fails in its own way, from one cut short to an unknown type. The last nests
    // 100,000 deep, which could exhaust the stack of a reader that recurses without a limit.
    for (const std::string& text : std::vector<std::string>{
             "{\"Items\":[", "7", R"({"Items":{}})", R"({"Items":[3]})", R"({"Items":[{"diceType":9,"value":1}]})",
             R"({"Items":[{"diceType":1,"value":"six"}]})", std::string(100'000, '[') + std::string(100'000, ']')}) {
        Save().SetString("Dice", text);
        EXPECT_EQ(array.Items().size(), 2);
        // This write replaces the text under Dice, so the old text has to be found under
        // Dice.damaged afterwards.
        array.SetItems({});
        // Compared inside EXPECT_TRUE so that a failure does not print 200,000 brackets.
        EXPECT_TRUE(Save().GetString("Dice.damaged") == text);
        Save().Delete("Dice.damaged");
    }
}

TEST_F(InventoryTest, AnUpgradeIsPaidAtOnceAndCountsWhenItsTimeIsUp) {
    auto& mill = Load<ScriptableBuilding>("i/Mill");
    // The text is worked out from the Gold at hand each time: 10 covers the 7, but the 3 left
    // after the upgrade do not, and the price turns red.
    const UpgradeRequirement cost = mill.Costs().at(0);
    EXPECT_EQ(cost.CostText(), "7 <sprite index=2>");
    EXPECT_EQ(UpgradeRequirement().CostText(), "FREE");
    EXPECT_TRUE(UpgradeRequirement().Complete());
    EXPECT_FALSE(mill.UpgradePossible());
    mill.SetAllowedToBuild(true);
    EXPECT_TRUE(mill.UpgradePossible());

    // The clock now stands 700 ms into a second. The 90 s count from the start of that second,
    // which leaves 90,000 - 700 = 89,300.
    wallClock += TimeSpan(700);
    mill.Upgrade();
    EXPECT_EQ(cost.CostText(), "<color=red>7</color> <sprite index=2>");
    EXPECT_EQ(mill.RemainingTime(), TimeSpan(89'300));
    EXPECT_EQ(mill.Level(), 0);
    // Moving the clock is enough; Level finds out by itself that the time is up.
    wallClock += TimeSpan(89'300);
    EXPECT_EQ(mill.Level(), 1);
    EXPECT_FALSE(mill.CanUpgrade());
}

TEST_F(InventoryTest, AKillInTheMiddleOfAPurchaseLeavesNoneOfItOnTheDisk) {
    const TemporaryFolder folder;
    Engine::Provide(std::make_shared<Preferences>(folder.Path()));
    Enter("i/project");
    Load("i/Gold").SetAmount(20);
    // Giving up the save as the completion time changes plays the part of the kill.
    owner.Listen(Load("i/MillTime").onAmountUpdated, [] { Save().Abandon(); });
    Load<ScriptableBuilding>("i/Mill").Upgrade();

    // A second Preferences on the same folder sees just what reached the disk.
    const Preferences reopened(folder.Path());
    EXPECT_EQ(reopened.GetInt("Gold"), 20);
    EXPECT_FALSE(reopened.HasKey("MillTime"));
}

TEST_F(InventoryTest, HeroLevelsAddUpAndStopAtTheMaximum) {
    auto& hero = Asset<HeroInventoryItemObject>(
        "{type: HeroInventoryItemObject, maxAmount: 5, experience: {}, fillerLevel: {maxHealthToAdd: 4}, levels: "
        "[{maxHealthToAdd: 5}, {maxHealthToAdd: 3}, {maxHealthToAdd: 2}]}");
    // Each listed level adds its own health and each one past the third adds the filler's 4, so
    // level 5 has 5 + 3 + 2 + 4 + 4 = 18.
    for (const auto& [level, health] : {std::pair(0, 0), {2, 8}, {3, 10}, {5, 18}}) {
        hero.SetAmount(level);
        EXPECT_EQ(hero.CurrentMaxHealth(), health);
        EXPECT_EQ(hero.NextLevel() == hero.FillerLevel(), level >= 3);
        EXPECT_EQ(hero.CanUpgrade(), level < 5);
    }
}

TEST_F(InventoryTest, AWeaponTakesItsFillerAttackAsSoonAsItsLevelsRunOut) {
    AddFile("data/w.yaml", "d6: {type: DiceAbility, minValue: 1, maxValue: 6, critTreshold: 6}\n"
                           "one: {type: CompositeAbility, abilities: [w/d6]}\n"
                           "two: {type: CompositeAbility, abilities: [w/d6, w/d6]}\n"
                           "three: {type: CompositeAbility, abilities: [w/d6, w/d6, w/d6]}");
    auto& weapon = Asset<WeaponInventoryItemObject>(
        "{type: WeaponInventoryItemObject, initialValue: 1, armory: i/Mill, fillerLevel: {weapon: w/three, rerollAdd: "
        "2}, "
        "levels: [{weapon: w/one, rerollAdd: 1}, {weapon: w/two, abilitiesToAdd: [w/d6]}]}");
    auto* one = &Load<CompositeAbility>("w/one");
    auto* three = &Load<CompositeAbility>("w/three");
    auto* extra = &Load<Ability>("w/d6");
    struct Level {
        int amount;
        CompositeAbility* attack;
        std::vector<Ability*> abilities;
        int rerolls;
    };
    // Rerolls add up level by level: 1 + 0 at level 2, then 2 for each filler level, which makes 5
    // at level 4. The attack switches earlier: level 2 is listed with w/two but already has the
    // filler's w/three, while its extra ability still counts.
    for (const Level& level :
         {Level{1, one, {one}, 1}, Level{2, three, {three, extra}, 1}, Level{4, three, {three, extra}, 5}}) {
        weapon.SetAmount(level.amount);
        EXPECT_EQ(weapon.CurrentWeaponAbility(), level.attack) << level.amount;
        EXPECT_EQ(weapon.Abilities(), level.abilities) << level.amount;
        EXPECT_EQ(weapon.CurrentRerolls(), level.rerolls) << level.amount;
    }
    EXPECT_FALSE(weapon.CanUpgrade()) << "the armory is not built";
}

TEST_F(InventoryTest, LootNeedsAHigherRollAndRoomForItsItem) {
    AddFile("data/loot.yaml", "gold: {type: LootItem, amountRange: [1, 1], inventoryItemObject: i/Gold}\n"
                              "mana: {type: LootItem, amountRange: [1, 1], inventoryItemObject: i/Mana}");
    auto* gold = &Load<LootItem>("loot/gold");
    auto* mana = &Load<LootItem>("loot/mana");
    const std::vector<LootTableItem> entries{{gold, 5}, {mana, 0}, {gold, 5}, {gold, 6}};
    const auto dropsOn = [&entries](int roll) {
        auto loot = Data::LootListExtensions::RollLoot(entries, roll);
        return std::vector<LootItem*>(loot.begin(), loot.end());
    };
    // A roll has to exceed the entry's number. A 5 does not beat a 5, so only the mana with its 0
    // drops.
    EXPECT_THAT(dropsOn(5), ElementsAre(mana));
    // Here the number is how many to draw, not a roll, and it is an upper limit.
    EXPECT_THAT(Data::LootListExtensions::RandomizeLoot(entries, 9), testing::UnorderedElementsAre(gold, gold, mana));
    EXPECT_EQ(Data::LootListExtensions::RandomizeLoot(entries, 2).size(), 2);

    // The first of these fills the item up, which rules out the second.
    Load("i/Mana").SetAmount(9);
    const std::vector<LootTableItem> twice{{mana, 0}, {mana, 0}};
    int given = 0;
    // The entries are checked for room while the loot is handed out. Mana stands at 9 of 10, so
    // the first gives 1 and the second is passed over; a list made beforehand would hold both.
    for (const LootItem* loot : Data::LootListExtensions::RollLoot(twice, 1)) {
        given += loot->GiveLoot().Amount();
    }
    EXPECT_EQ(given, 1);
    // Mana is full and drops out; a 6 beats both fives but not the other 6.
    EXPECT_THAT(dropsOn(6), ElementsAre(gold, gold));
    EXPECT_THAT(Data::LootListExtensions::RandomizeLoot(entries, 9), ElementsAre(gold, gold));
}

} // namespace
