/*
 * Plays the village's dice in a running game: dice are dragged from the tray to buildings, become
 * resources and fly as icons into the purse. The fixture's helpers find dice, buildings and stored
 * amounts, and Drop joins them into one gesture. Several tests end the game or the scene while
 * dice or units are still on their way and check that none is lost or counted twice. Others look
 * at how flying icons are counted, drawn and kept from allocating. The delays place a test at a
 * chosen moment of the arrival or the flight.
 */
#include "allocations/Allocations.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/preferences/Preferences.h"
#include "foundation/data/dice/MetaDie.h"
#include "foundation/data/dice/PlayerDiceArray.h"
#include "foundation/data/inventory/InventoryItems.h"
#include "foundation/data/inventory/PlayerInventoryItemObject.h"
#include "foundation/services/audio/AudioManager.h"
#include "meta/dice/MetaDiceAllocation.h"
#include "meta/dice/MetaDiceReceptacle.h"
#include "meta/dice/MetaDiceTray.h"
#include "meta/flyby/UIFlyByHelper.h"
#include "meta/flyby/UIFlyByItem.h"
#include "playtest/bot/Hands.h"
#include "support/VillageTest.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <utility>

namespace {

using enum DiceType;
using testing::ElementsAre;
using testing::HasSubstr;

class VillageDiceTest : public VillageTest {
public:
    // Looked up at each call instead of being kept, as a restart or a reloaded scene brings a new
    // tray.
    static Meta::MetaDiceTray& Tray() { return *Sight::First<Meta::MetaDiceTray>(); }
    // The tray must hold a die of this type and it must be in sight, since neither result is
    // checked before it is used.
    static Vec2 DiePoint(DiceType type) { return *Sight::PointOf(Tray().FirstDieOfType(type)->Object()); }
    // Takes the name of the scene object, such as "Lumber Mill" with its space, where the stored
    // amounts say LumberMill.
    static Vec2 BuildingPoint(const std::string& name) { return *Playtest::Locate(name + "/Action/Action"); }
    // Counts the saved dice, which include those that found no room on the tray.
    static int StoredDice() { return static_cast<int>(Asset<PlayerDiceArray>("items/VillageDice").Items().size()); }
    // One sum for all three, so a unit credited to the wrong resource still counts as present and
    // a lost or doubled one shows.
    static int Resources() { return Amount("items/Wood") + Amount("items/Stone") + Amount("items/Gold"); }

    // Values of the tool dice alone, in the order in which the tray lists them.
    static std::vector<int> ShownValues() {
        std::vector<int> values;
        for (const MetaDraggableDie* die : Tray().AllDiceOfType(Tool)) {
            values.push_back(die->MetaDie()->Value());
        }
        return values;
    }

    void Drop(DiceType type, const std::string& building) { game->Drag(DiePoint(type), BuildingPoint(building)); }

    // Counts the pixels that differ. Unequal sizes are reported as a failure, but the loop then
    // stops at the shorter picture, so it does not read past the end of either.
    static std::ptrdiff_t Differences(const std::vector<Color32>& some, const std::vector<Color32>& others) {
        EXPECT_EQ(some.size(), others.size());
        std::ptrdiff_t count = 0;
        for (std::size_t i = 0; i < std::min(some.size(), others.size()); ++i) {
            count += some[i] != others[i] ? 1 : 0;
        }
        return count;
    }
};

TEST_F(VillageDiceTest, ADieYieldsItsValueTimesTheLevelWhereItIsAccepted) {
    // The yields follow from these numbers: a die of 4 at the level 3 mill gives 12, a 5 at the
    // level 1 quarry gives 5, and a 3 at the level 2 gold mine gives 6. The cases with 0 are
    // refusals and come first, so the dice must be back on the tray for the later ones.
    OpenVillage({.amounts = {{"Wood", 0}, {"Gold", 0}, {"LumberMill", 3}, {"Quarry", 1}, {"GoldMine", 2}},
                 .dice = {{Tool, 4}, {Tool, 5}, {Gold, 3}}});
    struct Case {
        DiceType die;
        std::string building;
        std::string currency;
        int yield;
    };
    for (const auto& [die, building, currency, yield] : std::vector<Case>{{Tool, "Gold Mine", "Gold", 0},
                                                                          {Gold, "Quarry", "Stone", 0},
                                                                          {Tool, "Castle", "Wood", 0},
                                                                          {Tool, "Lumber Mill", "Wood", 12},
                                                                          {Tool, "Quarry", "Stone", 5},
                                                                          {Gold, "Gold Mine", "Gold", 6}}) {
        SCOPED_TRACE(building);
        const int dice = StoredDice();
        Drop(die, building);
        // Each unit flies as an icon of its own, so the icons in the air right after the drop
        // equal the yield, and a refusal sends none.
        EXPECT_EQ(std::ssize(Sight::All<UI::Utilities::UIFlyByItem>()), yield);
        // Long enough for the icons to land, as the purse is compared next.
        game->Wait(2);
        EXPECT_EQ(Amount("items/" + currency), yield);
        // A refused die stays in store; an accepted one is gone.
        EXPECT_EQ(StoredDice(), yield > 0 ? dice - 1 : dice);
    }
    // The inner quotes ask for a shown text. Wood began at 0, so the 12 from the mill is its whole
    // amount.
    EXPECT_TRUE(Shows("\"12\""));
}

TEST_F(VillageDiceTest, AnEmptyPlotAndABuildingSiteTakeNoDice) {
    // The mill has a level, but its timer has 600 seconds to run, and the quarry has not been
    // built. Each refuses for its own reason.
    OpenVillage({.amounts = {{"LumberMill", 2}, {"LumberMillTimer", 1'700'000'600}}, .dice = {{Tool, 4}}});
    for (const char* building : {"Lumber Mill", "Quarry"}) {
        const Vec2 place = DiePoint(Tool);
        Drop(Tool, building);
        game->Wait(1);
        ASSERT_EQ(StoredDice(), 1);
        // The refused die must have gone home, to within 2 of the place it was taken from.
        EXPECT_LT(glm::distance(DiePoint(Tool), place), 2);
    }
}

TEST_F(VillageDiceTest, AFlickThatEndsAsItArrivesStillCounts) {
    OpenVillage({.amounts = {{"LumberMill", 1}}, .dice = {{Tool, 4}}});
    // Press and release come in two successive frames with no movement between them, so the drop
    // has to be judged by the point of release and not by where the die was last drawn.
    Input::Queue({.kind = PointerInput::Kind::Down, .position = DiePoint(Tool)});
    game->Step();
    Input::Queue({.kind = PointerInput::Kind::Up, .position = BuildingPoint("Lumber Mill")});
    game->Step();
    EXPECT_EQ(StoredDice(), 0);
}

TEST_F(VillageDiceTest, DiceBeyondTheTrayWaitTheirTurnOldestFirst) {
    OpenVillage({.amounts = {{"LumberMill", 1}},
                 .dice = {{Tool, 1}, {Tool, 2}, {Tool, 3}, {Tool, 4}, {Tool, 5}, {Tool, 6}, {Tool, 1}}});
    const auto& counter = *Sight::FindPath("Overflow/Count").at(0)->GetComponent<WorldText>();
    // Seven dice for a tray of five leave two waiting.
    EXPECT_EQ(counter.Text(), "+2");
    EXPECT_EQ(counter.color.a, 1);

    Drop(Tool, "Lumber Mill");
    game->Wait(1);
    // The first die, a 1, was spent. The others move up and the 6, which had waited longest, comes
    // in at the end.
    EXPECT_THAT(ShownValues(), ElementsAre(2, 3, 4, 5, 6));
    EXPECT_EQ(counter.Text(), "+1");

    Drop(Tool, "Lumber Mill");
    game->Wait(1);
    // Now the 2 is spent and the last 1 comes in. It goes behind the 6, so the tray keeps the
    // order of arrival and does not sort by value.
    EXPECT_THAT(ShownValues(), ElementsAre(3, 4, 5, 6, 1));
    // Nobody waits any more. The counter is hidden through its alpha, so the object stays in the
    // scene.
    EXPECT_EQ(counter.color.a, 0);
}

TEST_F(VillageDiceTest, SwitchingTheAllocationOffPutsTheDiceAwayAndOnLaysOutTheSameOnes) {
    OpenVillage({.amounts = {{"Wood", 0}, {"LumberMill", 1}},
                 .dice = {{Tool, 1}, {Tool, 2}, {Tool, 3}, {Tool, 4}, {Tool, 5}, {Tool, 6}, {Tool, 1}}});
    const Meta::MetaDiceTray& tray = Tray();
    const auto& counter = *Sight::FindPath("Overflow/Count").at(0)->GetComponent<WorldText>();
    SceneObject& allocation = Sight::First<Meta::MetaDiceAllocation>()->Object();
    // Switches the object off without unloading the scene, so the tray and the store have to cope
    // with it in mid-game.
    allocation.SetActive(false);
    game->Step();
    EXPECT_TRUE(tray.AllDiceOfType(Tool).empty());
    EXPECT_EQ(SceneManager::Get()
                  .Find("Meta")
                  ->Root()
                  .Object()
                  .GetComponentsInChildren<Meta::MetaDiceReceptacle>(true)
                  .size(),
              0);
    // Clearing the tray must not touch the store: the five dice shown and the two that waited are
    // all still there.
    EXPECT_EQ(StoredDice(), 7);

    allocation.SetActive(true);
    game->Wait(1);
    EXPECT_THAT(ShownValues(), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(counter.Text(), "+2");
    // A drop after the return shows that buildings accept dice again: the first die is a 1 and the
    // mill has level 1, so one wood comes in.
    Drop(Tool, "Lumber Mill");
    game->Wait(2);
    EXPECT_EQ(Amount("items/Wood"), 1);
    EXPECT_EQ(StoredDice(), 6);
}

TEST_F(VillageDiceTest, KillsWhileWonDiceArriveNeitherLoseNorDoubleOne) {
    OpenVillage();
    // Nine and four dice are won but not yet handed over, 13 in all.
    Asset<PlayerInventoryItemObject>("items/ToolDice").SetAmount(9);
    Asset<PlayerInventoryItemObject>("items/GoldDice").SetAmount(4);
    // The wait stands at the end of each pass, so it sets how far the arrival gets before the kill
    // of the next pass. The kills thus fall at different points, from no frame at all to several
    // dozen.
    for (const int frames : {0, 1, 2, 3, 9, 20, 33, 50}) {
        game->KillAndRestart();
        // A die is either stored or still owed. One that was in both places would raise the sum
        // above 13, and one in neither would lower it.
        EXPECT_EQ(StoredDice() + Amount("items/ToolDice") + Amount("items/GoldDice"), 13);
        game->Wait(static_cast<float>(frames) * Playtest::FrameTime);
    }
    AwaitVillage();
    EXPECT_EQ(StoredDice(), 13);
}

TEST_F(VillageDiceTest, ADieSpentWhileOthersArriveIsNotStoredAgain) {
    OpenVillage({.amounts = {{"LumberMill", 1}}});
    Asset<PlayerInventoryItemObject>("items/ToolDice").SetAmount(12);
    game->Restart();
    // Meant to fall in the middle of the arrival, with a die on the tray to spend and others yet
    // to come.
    game->Wait(1.7F);
    Drop(Tool, "Lumber Mill");
    // If the last die had already been handed over, the rest of the test would prove nothing, so
    // it stops here.
    ASSERT_GT(Amount("items/ToolDice"), 0);
    AwaitVillage();
    // Twelve were won and one spent. A tray that wrote its earlier list back as more dice arrived
    // would give 12.
    EXPECT_EQ(StoredDice(), 11);
}

TEST_F(VillageDiceTest, EveryUnitInTheAirIsCreditedOnceHoweverTheVillageEnds) {
    // Three endings with three delays each make nine drops, one for each die. A 6 at level 4
    // yields 24 units.
    OpenVillage({.amounts = {{"LumberMill", 4}}, .dice = std::vector<Die>(9, {Tool, 6})});
    const std::vector<std::function<void()>> endings{
        [this] { game->KillAndRestart(); },
        [this] { game->Restart(); },
        [this] {
            // The game itself runs on here and just the scene goes, so the units in the air have
            // to be credited without a fresh start. The pause gives the unloading time to finish
            // before the scene is loaded again.
            SceneManager::Get().Start(SceneManager::Get().Unload("Meta"));
            game->Wait(0.1F);
            SceneManager::Get().Start(SceneManager::Get().Load("Meta"));
        },
    };
    for (const auto& end : endings) {
        // Before any icon has set off, with some arrived, and with all arrived.
        for (const float seconds : {0.0F, 1.15F, 2.0F}) {
            const int resources = Resources();
            const int dice = StoredDice();
            Drop(Tool, "Lumber Mill");
            game->Wait(seconds);
            end();
            AwaitVillage();
            // The full 24 whether the icons were waiting, under way or down when the village
            // ended.
            EXPECT_EQ(Resources(), resources + 24) << seconds;
            EXPECT_EQ(StoredDice(), dice - 1);
        }
    }
}

TEST_F(VillageDiceTest, CoinsThatLandInTheSameFrameAreEachCountedOnceShownAndKept) {
    constexpr int Coins = 30;
    OpenVillage({.amounts = {{"Gold", 0}}});
    auto& helper = Hands::Read<UI::Utilities::UIFlyByHelper>();
    auto& gold = Asset<PlayerInventoryCurrencyObject>("items/Gold");
    // Units that were given but have not landed are kept under this key, so that they can be
    // credited after an interruption.
    const auto inTheAir = [] { return Engine::Service<Preferences>().GetInt("InFlightGold"); };
    int owned = 0;
    std::vector<int> changes;
    const Subscription counting =
        gold.onAmountUpdated.Subscribe([&changes](int /*amount*/, int change) { changes.push_back(change); });
    // At these speeds a frame lasts long enough for every coin to land in it, or for a few of them to.
    for (const float speed : {120.0F, 40.0F}) {
        SCOPED_TRACE(speed);
        helper.Start(helper.Give(helper.Parent(), &gold, Coins));
        // The coins count as owned from the moment they are given, long before they land.
        owned += Coins;
        Time::SetScale(speed);
        for (int frame = 0; frame < 5; ++frame) {
            game->Step();
            // Holds after each frame: a coin leaves the air in the same frame in which it enters
            // the purse.
            EXPECT_EQ(gold.Amount() + inTheAir(), owned);
            // The text on screen must match the purse in the same frame too, not one frame later.
            EXPECT_TRUE(Shows(fmt::format("\"{}\"", gold.Amount())));
        }
        Time::SetScale(1);
        EXPECT_EQ(gold.Amount(), owned);
        EXPECT_EQ(inTheAir(), 0);
        EXPECT_TRUE(Sight::All<UI::Utilities::UIFlyByItem>().empty());
    }
    // Each coin adds its own unit to the purse, however many land together.
    EXPECT_EQ(changes, std::vector<int>(2 * Coins, 1));
    // After a kill the amount has to come from what was saved, which must be the 60 coins of both
    // rounds.
    game->KillAndRestart();
    AwaitVillage();
    EXPECT_EQ(Amount("items/Gold"), owned);
}

TEST_F(VillageDiceTest, IconsInFlightLookAsIfEachDrewItself) {
    OpenVillage();
    auto& helper = Hands::Read<UI::Utilities::UIFlyByHelper>();
    auto* layer = Sight::First<UI::Utilities::UIFlyByParent>();
    // Gifts of two kinds that overlap, so that the icons come in runs of one look.
    for (const auto& [item, units] : {std::pair{"items/Gold", 20}, {"items/Wood", 15}, {"items/Gold", 10}}) {
        helper.Start(helper.Give(helper.Parent(), &Asset<PlayerInventoryCurrencyObject>(item), units));
    }
    // Takes a picture of the same moment with the chosen drawer: the layer for all icons together,
    // the icons one by one, or neither. Afterwards the layer is on and the icons are off again, so
    // the flight goes on as it does in play.
    const auto drawnBy = [&](bool layerDraws, bool iconsDraw) {
        helper.PlaceIcons();
        layer->SetEnabled(layerDraws);
        for (const UI::Utilities::UIFlyByItem* icon : Sight::All<UI::Utilities::UIFlyByItem>()) {
            icon->Img().SetEnabled(iconsDraw);
        }
        Picture picture = game->Capture();
        layer->SetEnabled(true);
        for (const UI::Utilities::UIFlyByItem* icon : Sight::All<UI::Utilities::UIFlyByItem>()) {
            icon->Img().SetEnabled(false);
        }
        return picture.pixels;
    };
    // While they wait, burst and travel.
    for (const float seconds : {0.1F, 0.3F, 0.4F, 0.4F}) {
        SCOPED_TRACE(seconds);
        game->Wait(seconds);
        ASSERT_FALSE(Sight::All<UI::Utilities::UIFlyByItem>().empty());
        const std::vector<Color32> together = game->Capture().pixels;
        // Not a single pixel may differ between the layer's picture and that of the icons drawing
        // themselves.
        EXPECT_EQ(Differences(together, drawnBy(false, true)), 0);
        // With nobody drawing, the picture must change clearly. This shows that icons were in
        // view, so the equality above is not that of two pictures without them.
        EXPECT_GT(Differences(together, drawnBy(false, false)), 1000);
    }
}

TEST_F(VillageDiceTest, APurseListenerThatFailsStopsNeitherTheOtherCoinsNorLaterOnes) {
    constexpr int Coins = 10;
    OpenVillage({.amounts = {{"Gold", 0}}});
    auto& helper = Hands::Read<UI::Utilities::UIFlyByHelper>();
    auto& gold = Asset<PlayerInventoryCurrencyObject>("items/Gold");
    bool failed = false;
    const Subscription failing = gold.onAmountUpdated.Subscribe([&failed](int /*amount*/, int /*change*/) {
        // std::exchange returns the old value, so the listener throws for the first coin and keeps
        // quiet from then on.
        if (!std::exchange(failed, true)) {
            throw std::runtime_error("the purse's listener failed");
        }
    });
    // The first gift shows that the nine coins after the failure still land, the second that a
    // later gift does too. The coin whose listener failed counts as well, for totals of 10 and 20.
    for (int gift = 1; gift <= 2; ++gift) {
        SCOPED_TRACE(gift);
        helper.Start(helper.Give(helper.Parent(), &gold, Coins));
        game->Wait(3);
        EXPECT_EQ(gold.Amount(), gift * Coins);
        EXPECT_TRUE(Sight::All<UI::Utilities::UIFlyByItem>().empty());
    }
    // The failure is reported once and not swallowed.
    EXPECT_THAT(game->TakeErrors(), ElementsAre(HasSubstr("the purse's listener failed")));
}

TEST_F(VillageDiceTest, NeitherAnIdleVillageNorFlyingIconsAllocate) {
    OpenVillage({.amounts = {{"LumberMill", 4}, {"Castle", 2}, {"CastleTimer", 1'700'000'600}, {"Objectives", 0}},
                 .dice = {{Tool, 6}, {Tool, 6}, {Gold, 1}}});
    const int resources = Amount("items/Wood") + Amount("items/Stone");
    // Counts the frames in which the allocation counter moved, however many allocations each of
    // them made.
    const auto allocatingFrames = [this](int frames) {
        int count = 0;
        for (int i = 0; i < frames; ++i) {
            const std::uint64_t before = AllocationCount();
            game->Step();
            count += AllocationCount() != before ? 1 : 0;
        }
        return count;
    };
    // Lets the village settle first, so that the work of opening it is not taken for that of an
    // idle frame.
    game->Wait(12);
    EXPECT_EQ(allocatingFrames(180), 0);
    // The sounds' pool starts empty and grows to the most that ever play at once; here, more than the yields need.
    auto& audio = Hands::Read<Audio::AudioManager>();
    for (int i = 0; i < 40; ++i) {
        audio.PlaySound(Asset<PlayerInventoryCurrencyObject>("items/Wood").AcquisitionSound());
    }
    // This first drop is not measured. It lets whatever the icons need grow to its full size, and
    // the wait sees them all land before the second drop.
    Drop(Tool, "Lumber Mill");
    game->Wait(3);
    Drop(Tool, "Lumber Mill");
    // Every icon sets off, lands, is counted and sounds in this time, and none of them makes anything of its own.
    const std::uint64_t before = AllocationCount();
    game->Wait(2);
    // The second die sends off 24 icons as well, so a single allocation by each of them would
    // already reach the limit.
    EXPECT_LT(AllocationCount() - before, 24);
    // Two dice of 6 at level 4 give 2 x 24 = 48, which shows that the icons measured did land and
    // were counted.
    EXPECT_EQ(Amount("items/Wood") + Amount("items/Stone"), resources + 48);
}

} // namespace
