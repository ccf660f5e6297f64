/*
 * Plays the village's forms as a player would: a test opens a village from a small save, taps
 * buttons by their scene path, lets game time pass, and compares the labels on screen, the stored
 * amounts and the analytics events with what it expects. The base fixture holds the taps and
 * lookups, and derived ones add the set-up for refusals, for skipping a timer and for the royal
 * gift. A forced advertisement state or a remote settings file has to be in place before the step
 * that reads it. Several tests kill or restart the game, so what they check afterwards has come
 * through the save.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/services/Browser.h"
#include "engine/services/HouseAdvertisements.h"
#include "engine/services/RemoteSettings.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/data/buildings/BuildingStage.h"
#include "foundation/data/buildings/ScriptableBuilding.h"
#include "foundation/data/inventory/InventoryItems.h"
#include "foundation/data/progress/TutorialState.h"
#include "meta/dice/MetaDiceTray.h"
#include "support/VillageTest.h"
#include "world/events/MapEventData.h"
#include "world/map/Chapter.h"
#include "world/map/MapFetcher.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class VillageFormsTest : public VillageTest {
protected:
    // The tests here that look at AnalyticsEvents() open their village through this method.
    // emplace leaves an AGREEMENT_PREF that the caller has already put in the save as it is. The
    // fetch comes last because the service is taken from the engine that OpenVillage has started.
    void OpenTracked(Save save, LaunchOptions options = {}) {
        save.amounts.emplace("AGREEMENT_PREF", 1);
        OpenVillage(save, std::move(options));
        Engine::Service<RemoteSettings>().Fetch();
    }

    // Unfolds a building's ring of actions, takes one, and waits until its form has settled.
    void OpenForm(std::string_view building, std::string_view action) {
        game->Tap(fmt::format("{}/Action/Action/Toggle", building));
        game->Wait(0.6F);
        // The ring has to be unfolded first, hence the 0.6 s above, and the form gets 1.5 s to
        // settle, so a caller may tap inside it at once.
        TapAndWait(fmt::format("{}/Action/Action/Ring/{}", building, action), 1.5F);
    }

    void TapAndWait(std::string_view target, float seconds = 0.4F) {
        game->Tap(target);
        game->Wait(seconds);
    }

    // Matches the whole label, not a part of it, and only below "Forms/". A short text such as "0"
    // or "26" would otherwise be found on some counter outside the forms and let a check pass by
    // accident.
    static bool Reads(std::string_view text) {
        return std::ranges::any_of(Sight::Texts(), [&](const Sight::Text& shown) {
            return shown.text == text && shown.object->Path().find("Forms/") != std::string::npos;
        });
    }

    static HouseAdvertisements& Ads() { return Engine::Service<HouseAdvertisements>(); }
};

// The form of a building and the form of a hero or weapon keep their purchase button at different
// paths, so a test has to pick the one that fits the action it opened.
constexpr std::string_view UpgradeButton = "Content/Upgrade";
constexpr std::string_view ForgeButton = "Rows/Upgrade";

TEST_F(VillageFormsTest, BuildingAndUpgradingPayCloseTheFormAndAreReported) {
    OpenTracked({.amounts = {{"Wood", 11}}});
    TapAndWait("Gold Mine/Action/Action/Build");
    EXPECT_TRUE(Reads("Level 1"));
    TapAndWait("Construction/Build");
    EXPECT_FALSE(Shows("Gold Mine Info"));

    OpenForm("Armory", "Upgrade");
    EXPECT_TRUE(Reads("LEVEL 1 -> 2"));
    TapAndWait(UpgradeButton);

    EXPECT_FALSE(Shows("Armory Upgrade"));
    // The two purchases together cost exactly the 11 wood of the save. A payment left out would
    // leave some over.
    EXPECT_EQ(Amount("items/Wood"), 0);
    EXPECT_THAT(AnalyticsEvents(), ElementsAre(R"(constructBuilding {"buildingName":"Gold Mine","buildingLevel":1})",
                                               R"(upgradeBuilding {"buildingName":"Armory"})"));
}

TEST_F(VillageFormsTest, AnUpgradedTowerWearsItsBadgeUntilTheBookIsOpened) {
    OpenVillage({.amounts = {{"Castle", 4}, {"WizardTower", 1}, {"Stone", 20}}});
    const auto& tower = Asset<ScriptableBuilding>("buildings/WizardTower");
    OpenForm("Wizard's Tower", "Upgrade");
    TapAndWait(UpgradeButton);
    EXPECT_TRUE(tower.HasUnSeenElements());

    // The badge was set when the upgrade was bought. Ten minutes carry the clock past the building
    // timer, so that the ring offers "Main" again, and opening that form is what clears the badge.
    game->JumpClock(10min);
    game->Wait(4);
    OpenForm("Wizard's Tower", "Main");
    EXPECT_FALSE(tower.HasUnSeenElements());
}

// One purchase that must be turned down. The name becomes the test's suffix, so it may hold only
// letters, digits and underscores and must differ from row to row. The action also decides which
// button is pressed, and the reason is compared letter by letter.
struct Refusal {
    std::string name;
    std::map<std::string, int> amounts;
    std::string building;
    std::string action;
    std::string reason;
};

class RefusalTest : public VillageFormsTest, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusalTest, SaysWhyAndChangesNothing) {
    const Refusal& refusal = GetParam();
    OpenTracked({.amounts = refusal.amounts});
    // Covers both sides of a purchase, what is paid and what is gained, so a refusal that takes
    // the gold or raises the level shows up in a single comparison.
    const auto progress = [] {
        return std::array{Amount("items/Gold"), Amount("items/Wood"), Amount("items/Experience"),
                          Amount("hero/Hero"),  Amount("hero/Sword"), Amount("buildings/Armory")};
    };
    // Taken after the village is open, because a row names only some of the amounts and the rest
    // come from the defaults.
    const auto before = progress();
    OpenForm(refusal.building, refusal.action);
    TapAndWait(refusal.action == "Main" ? ForgeButton : UpgradeButton);

    // The reason has to stand on the pressed button itself. Both button paths end in "Upgrade", so
    // their labels lie below "/Upgrade/" whichever form is open.
    EXPECT_TRUE(std::ranges::any_of(Sight::Texts(), [&](const Sight::Text& shown) {
        return shown.text == refusal.reason && shown.object->Path().find("/Upgrade/") != std::string::npos;
    }));
    EXPECT_EQ(progress(), before);
    EXPECT_THAT(AnalyticsEvents(), IsEmpty());
}

// Each row leaves one obstacle in the way and clears those that would be reported in its place.
// HeroAtTheCastlesCap brings 99 experience so that only the castle's level is missing, and
// HeroCost adds castle level 2 so that only gold is. A new row should do the same, or it may pass
// or fail on the order of the checks.
INSTANTIATE_TEST_SUITE_P(
    Forms, RefusalTest,
    testing::Values(
        Refusal{"BuildingCost", {{"Wood", 0}}, "Armory", "Upgrade", "Not enough resources"},
        Refusal{"BuildingPrerequisite", {{"Armory", 2}, {"Stone", 99}}, "Armory", "Upgrade", "Requires Castle level 3"},
        Refusal{"HeroAtTheCastlesCap", {{"Experience", 99}}, "Castle", "Main", "Requires Castle level 2"},
        Refusal{"HeroExperience", {{"Castle", 2}}, "Castle", "Main", "Not enough experience"},
        Refusal{"HeroCost", {{"Castle", 2}, {"Experience", 99}, {"Gold", 0}}, "Castle", "Main", "Not enough resources"},
        Refusal{"WeaponAtTheArmorysCap", {}, "Armory", "Main", "Requires Armory level 2"},
        Refusal{"WeaponCost", {{"Armory", 2}, {"Gold", 0}}, "Armory", "Main", "Not enough resources"}),
    [](const auto& row) { return row.param.name; });

TEST_F(VillageFormsTest, HeroAndWeaponLevelsAreBoughtOnceAndSurviveAKill) {
    OpenVillage({.amounts = {{"Castle", 2}, {"Armory", 2}, {"Experience", 7}, {"Gold", 12}}});
    OpenForm("Castle", "Main");
    EXPECT_TRUE(Reads("5 / 5 XP"));
    EXPECT_TRUE(Reads("20+6"));
    // The bonus that was on offer is now part of the value, 20 + 6 = 26, and 5 of the 7 experience
    // are spent, which leaves 2 towards the next 30.
    TapAndWait(ForgeButton, 1.2F);
    EXPECT_TRUE(Reads("26"));
    EXPECT_TRUE(Reads("2 / 30 XP"));
    game->Tap(Vec2(20, 300));
    game->Wait(0.4F);
    ASSERT_FALSE(Shows("Forms/Hero")) << "a tap beside a form closes it";

    OpenForm("Armory", "Main");
    // No wait between the tap and the kill: the purchase has to be in the save as soon as the
    // button is pressed, not when the form has finished its animation.
    game->Tap(ForgeButton);
    game->KillAndRestart();
    AwaitVillage();

    EXPECT_EQ(Amount("hero/Hero"), 2);
    EXPECT_EQ(Amount("hero/Sword"), 2);
    EXPECT_EQ(Amount("items/Experience"), 2);
    // Both purchases together took 10 of the 12 gold. Paying twice, or losing the second payment
    // in the kill, would give another number.
    EXPECT_EQ(Amount("items/Gold"), 2);
}

TEST_F(VillageFormsTest, NothingIsPromisedAtTheLastLevel) {
    OpenVillage({.amounts = {{"Castle", 8}, {"Hero", 8}, {"Armory", 5}, {"Sword", 5}, {"Experience", 500}}});
    for (const char* building : {"Castle", "Armory"}) {
        OpenForm(building, "Main");
        EXPECT_TRUE(Reads("Fully Upgraded")) << building;
        EXPECT_FALSE(Shows(ForgeButton)) << building;
        // The open form has to go before the next building's ring can be tapped.
        TapAndWait("Panel/Close");
    }
}

TEST_F(VillageFormsTest, TheCastleOpensWhatItsFormPromises) {
    OpenVillage();
    // Levels count from 1 and stages from 0, so level 3 is read from index 2, and at() throws if
    // the building has no such stage. The search compares the address of the castle asset. A stage
    // without a castle requirement gives 0, which fails the checks below instead of ending the
    // test.
    const auto castleNeededFor = [](const std::string& building, int level) {
        const auto& stage = *Asset<ScriptableBuilding>("buildings/" + building).BuildingStages().at(level - 1);
        const auto& needs = stage.Requirements();
        const auto need =
            std::ranges::find(needs, &Asset<ScriptableBuilding>("buildings/Castle"), &UpgradeRequirement::ItemObject);
        return need != needs.end() ? need->Amount() : 0;
    };
    for (const char* building : {"WizardTower", "Quarry"}) {
        EXPECT_EQ(castleNeededFor(building, 1), 2) << building;
    }
    for (const char* building : {"Armory", "LumberMill", "Quarry", "GoldMine"}) {
        EXPECT_EQ(castleNeededFor(building, 3), 3) << building;
    }
}

class SkipFormTest : public VillageFormsTest {
protected:
    // The castle's last upgrade takes six minutes, which is above the free threshold.
    void OpenSkipForm(PlacementState state) {
        // Level 7 is the last one that can still be upgraded, and 99 of each material keep the
        // price out of the way.
        OpenTracked({.amounts = {{"Castle", 7}, {"Wood", 99}, {"Stone", 99}}});
        // Forced before the skip form opens, so that the form meets this state from its first
        // moment.
        Ads().ForceState(state);
        OpenForm("Castle", "Upgrade");
        TapAndWait(UpgradeButton, 1);
        OpenForm("Castle", "Skip");
    }

    // Joins the names of the visible choices, so comparing with "Watch" also proves that the
    // others are hidden. Two at once would read "FreeWatch", and none gives an empty string.
    static std::string Offer() {
        std::string shown;
        for (const std::string choice : {"Free", "Watch", "Spinner"}) {
            shown += Shows("Choices/" + choice) ? choice : "";
        }
        return shown;
    }

    static ScriptableBuilding& Castle() { return Asset<ScriptableBuilding>("buildings/Castle"); }
};

class NoAdvertisementTest : public SkipFormTest, public testing::WithParamInterface<PlacementState> {};

TEST_P(NoAdvertisementTest, MakesTheSkipFreeForGood) {
    OpenSkipForm(GetParam());
    // Only a placement that is still loading shows the spinner first. It must still turn after 7 s
    // and have given way to the free choice 2 s later, which brackets the form's patience from
    // both sides.
    if (GetParam() == PlacementState::Waiting) {
        game->Wait(7);
        EXPECT_EQ(Offer(), "Spinner");
        game->Wait(2);
    }
    EXPECT_EQ(Offer(), "Free");
    // An advertisement that arrives late must not take back the free offer: the tap below still
    // has to find it.
    Ads().ForceState(PlacementState::Ready);
    game->Wait(0.1F);
    TapAndWait("Choices/Free", 2.5F);

    EXPECT_EQ(Castle().Level(), 8);
    EXPECT_FALSE(Shows("Forms/Skip"));
    EXPECT_EQ(AnalyticsEvents().back(), R"(skipUpgrade {"buildingName":"Castle","cost":"Free"})");
}

INSTANTIATE_TEST_SUITE_P(Skip, NoAdvertisementTest,
                         testing::Values(PlacementState::NotAvailable, PlacementState::Disabled,
                                         PlacementState::Waiting, PlacementState::NoFill));

class AdvertisementResultTest : public SkipFormTest, public testing::WithParamInterface<AdResult> {};

TEST_P(AdvertisementResultTest, FinishesTheUpgradeUnlessThePlayerSkippedIt) {
    OpenSkipForm(PlacementState::Ready);
    EXPECT_EQ(Offer(), "Watch");
    Ads().ForceResult(GetParam());
    TapAndWait("Choices/Watch", 8);

    // Skipped is the only result that leaves the timer running and the form open. A failed
    // advertisement counts like a finished one, since the player is not to blame for it.
    const bool skipped = GetParam() == AdResult::Skipped;
    EXPECT_EQ(Castle().InProgress(), skipped);
    EXPECT_EQ(Shows("Forms/Skip"), skipped);
    // Counted over the whole list, because buying the upgrade has been reported too. The count
    // also catches a skip that is reported twice.
    EXPECT_EQ(std::ranges::count(AnalyticsEvents(), R"(skipUpgrade {"buildingName":"Castle","cost":"Watch ad"})"),
              skipped ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Skip, AdvertisementResultTest,
                         testing::Values(AdResult::Finished, AdResult::Failed, AdResult::Skipped));

TEST_F(SkipFormTest, FollowsTheTimerToItsEnd) {
    OpenSkipForm(PlacementState::Ready);
    // Moves the clock so that the given time is left on the timer. The jump may go backwards: the
    // upgrade takes six minutes, so leaving 75 minutes sets the clock back by about 69.
    const auto leave = [this](TimeSpan remaining) {
        game->JumpClock(Castle().RemainingTime() - remaining);
        game->Wait(0.3F);
    };
    // The extra 900 ms outlast the 0.3 s wait: 75:00.9 becomes 75:00.6 and still reads "75:00".
    leave(75min + 900ms);
    EXPECT_TRUE(Reads("75:00"));
    // One second on either side of five minutes. After the wait about 5:00.7 remain, which is
    // still too long to be free, and the next step falls below the limit.
    leave(5min + 1s);
    EXPECT_EQ(Offer(), "Watch");
    leave(5min - 1s);
    EXPECT_EQ(Offer(), "Free");
    leave(0s);
    EXPECT_FALSE(Shows("Forms/Skip"));
}

class RoyalGiftTest : public VillageFormsTest {
protected:
    // Needs a village on screen, as the tray is looked up there. Dice of other types are left out
    // of the count.
    static std::size_t DiceInTray() {
        const auto* tray = Sight::First<Meta::MetaDiceTray>();
        return tray->AllDiceOfType(DiceType::Tool).size() + tray->AllDiceOfType(DiceType::Gold).size();
    }

    // The gift's button does not come with the village but a little later, so the pause is needed
    // before either answer about it means anything.
    void ReturnAfter(TimeSpan away) {
        game->Restart(away);
        AwaitVillage();
        game->Wait(2.5F);
    }
};

TEST_F(RoyalGiftTest, AfterADefeatItPaysOnceInDiceThatAreSaved) {
    OpenVillage();
    auto& maps = SceneManager::Get().Find("Meta")->GetContainer().Resolve<MapFetcher>();
    // Stands in for a lost battle: the map's first event is made the current one without a fight.
    maps.SetCurrentEvent(maps.CurrentMap()[0]);
    EXPECT_FALSE(Shows("GiftButton"));
    game->Wait(2.5F);
    TapAndWait("GiftButton");
    EXPECT_TRUE(Reads("GET 3 DICE"));

    // A skipped advertisement pays nothing but does not use up the gift, so the button is there to
    // be tapped again. A failed one pays in full, and only then do form and button disappear.
    Ads().ForceResult(AdResult::Skipped);
    TapAndWait("Content/Watch", 6);
    EXPECT_EQ(DiceInTray(), 0);
    TapAndWait("Panel/Close");
    TapAndWait("GiftButton");
    Ads().ForceResult(AdResult::Failed);
    TapAndWait("Content/Watch", 12);
    EXPECT_EQ(DiceInTray(), 3);
    EXPECT_FALSE(Shows("Forms/Gift"));
    EXPECT_FALSE(Shows("GiftButton"));

    game->KillAndRestart();
    AwaitVillage();
    EXPECT_EQ(DiceInTray(), 3);
}

TEST_F(RoyalGiftTest, ItAwaitsOnlyAPlayerWhoWasLongAwayAndHasFinishedTheTutorial) {
    OpenVillage();
    ReturnAfter(9min);
    EXPECT_FALSE(Shows("GiftButton"));
    // 9 and 11 minutes enclose the absence that is needed.
    ReturnAfter(11min);
    EXPECT_TRUE(Shows("GiftButton"));

    // The absence is as long as the one that has just earned a gift, so the cleared tutorial step
    // alone explains why none is offered.
    SceneManager::Get().Find("Meta")->GetContainer().Resolve<TutorialState>().Unset(ETutorialStep::ManaTutorial);
    ReturnAfter(11min);
    EXPECT_FALSE(Shows("GiftButton"));
}

TEST_F(VillageFormsTest, SpellsAreUnlockedAndEquippedUpToTheLimit) {
    OpenTracked({.amounts = {{"WizardTower", 2}, {"Gold", 70}}});
    OpenForm("Wizard's Tower", "Main");
    // Lists the equipped spells in the order of this loop, not in the order they were equipped,
    // with a space after each. On the way it checks that a slot is visible exactly when the save
    // says that its spell is equipped.
    const auto equipped = [] {
        std::string names;
        for (const std::string spell : {"Cleave", "Fireball", "Stoneskin", "Cunning", "Venom"}) {
            EXPECT_EQ(Shows(spell + " Slot"), Amount("spells/" + spell) == 1) << spell;
            names += Amount("spells/" + spell) == 1 ? spell + ' ' : "";
        }
        return names;
    };

    TapAndWait("Cards/Cleave");
    TapAndWait("Cards/Cleave");
    EXPECT_EQ(equipped(), "Cleave ") << "a spell stays equipped while there is room for all";
    for (const std::string spell : {"Fireball", "Stoneskin", "Cunning", "Venom"}) {
        TapAndWait("Cards/" + spell);
    }
    // Four spells fill the book, so Venom was unlocked and paid for but not equipped. It needs a
    // freed slot and a second tap.
    EXPECT_EQ(equipped(), "Cleave Fireball Stoneskin Cunning ");
    TapAndWait("Cards/Venom");
    EXPECT_TRUE(Reads("Too many spells active"));
    TapAndWait("Fireball Slot");
    TapAndWait("Cards/Venom");
    EXPECT_EQ(equipped(), "Cleave Stoneskin Cunning Venom ");

    TapAndWait("Cards/Frost");
    EXPECT_TRUE(Reads("Not enough resources"));
    // Five spells took 65 of the 70 gold. Equipping Venom later cost nothing, and the refused
    // Frost neither took the last 5 nor added a sixth event.
    EXPECT_EQ(Amount("items/Gold"), 5);
    EXPECT_THAT(AnalyticsEvents(), testing::SizeIs(5));
    EXPECT_EQ(AnalyticsEvents().back(), R"(unlockSpell {"spellName":"Venom"})");
}

TEST_F(VillageFormsTest, ACardPricesItsSpellByThePurseWhileOpenAndWhenOpenedAgain) {
    OpenVillage({.amounts = {{"WizardTower", 2}, {"Gold", 4}}});
    auto& gold = Asset<PlayerInventoryCurrencyObject>("items/Gold");
    // The price stays on the card either way. Whether it can be paid is told by the colour, which
    // is part of the label's text as markup.
    const auto affordable = [] {
        const std::string& price = Sight::FindPath("Cleave/Unlock/Cost").at(0)->GetComponent<Label>()->Text();
        EXPECT_THAT(price, testing::HasSubstr("5"));
        return price.find("red") == std::string::npos;
    };
    OpenForm("Wizard's Tower", "Main");
    EXPECT_FALSE(affordable());
    // No wait follows, so the open card has to answer the change of the purse at once. Further
    // down the purse changes while the form is closed, and there the card has to look again on
    // opening.
    gold.SetAmount(5);
    EXPECT_TRUE(affordable());

    TapAndWait("Panel/Close", 1.5F);
    gold.SetAmount(4);
    OpenForm("Wizard's Tower", "Main");
    EXPECT_FALSE(affordable());
}

TEST_F(VillageFormsTest, TheBookSurvivesHastyFlipsAndKeepsHigherSpellsLocked) {
    OpenVillage({.amounts = {{"WizardTower", 2}, {"Gold", 99}}});
    OpenForm("Wizard's Tower", "Main");
    // The 0.1 s pauses cut each flip short. Forward, back and forward again is one page on in
    // total, and after 0.7 s nothing of the first page may be left.
    TapAndWait("Panel/Next", 0.1F);
    TapAndWait("Panel/Previous", 0.1F);
    TapAndWait("Panel/Next", 0.7F);
    EXPECT_FALSE(Shows("Cards/Cleave") || Shows("Cards/Frost"));
    TapAndWait("Cards/Berserk");
    EXPECT_EQ(Amount("spells/BerserkUnlocked"), 0);

    TapAndWait("Panel/Previous", 0.7F);
    EXPECT_FALSE(Shows("Cards/Berserk"));
    TapAndWait("Cards/Cleave");
    TapAndWait("Cards/Frost");
    EXPECT_EQ(Amount("spells/Cleave") + Amount("spells/Frost"), 2);
}

TEST_F(VillageFormsTest, SettingsAreKeptAndOpenOnlyWebPages) {
    const TemporaryFolder remote;
    // Written before the village opens, because its path goes in with the launch options and
    // OpenTracked fetches it straight away.
    const auto settings =
        remote.Write("settings.json", R"({"feedbackURL": "file:///etc/passwd", "privacyURL": "https://example.org/"})");
    OpenTracked({}, {.remoteSettings = settings.string()});
    std::vector<std::string> opened;
    // Takes the place of the real browser and records what would have been opened. The feedback
    // address has the file scheme and must not get this far.
    Browser::SetOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    TapAndWait("SettingsButton");
    EXPECT_TRUE(Reads("80"));
    // Halves go to the even neighbour.
    Slider& effects = *Sight::FindPath("Effects/Slider").front()->GetComponent<Slider>();
    // 33.5 becomes 34 and 12.5 becomes 12. The last value puts the slider back to 0.8, on which
    // the checks after the restart rely.
    for (const auto& [volume, shown] : {std::pair(0.335F, "34"), std::pair(0.125F, "12"), std::pair(0.8F, "80")}) {
        effects.SetValue(volume);
        EXPECT_TRUE(Reads(shown)) << volume;
    }
    TapAndWait("Content/Feedback");
    TapAndWait("Content/Privacy");
    EXPECT_THAT(opened, ElementsAre("https://example.org/"));

    EXPECT_TRUE(Reads("ENABLED"));
    TapAndWait("Content/Tracking");
    game->Drag("Music/Slider/Travel/Knob", "Music/Icon");
    game->KillAndRestart();
    // Asked before the village is awaited, so the saved volumes have to be applied during
    // start-up. A volume v is 20 * log10(v) decibels: 0.8 gives -1.94, and 0 gives minus infinity.
    EXPECT_EQ(Engine::Service<AudioDevice>().Decibels("Music_Volume"), -std::numeric_limits<float>::infinity());
    EXPECT_NEAR(Engine::Service<AudioDevice>().Decibels("Effects_Volume"), -1.94F, 0.01F);
    AwaitVillage();
    TapAndWait("SettingsButton");
    EXPECT_TRUE(Reads("DISABLED"));
    EXPECT_TRUE(Reads("0"));
    EXPECT_TRUE(Reads("80"));
}

TEST_F(VillageFormsTest, TheEndScreenFollowsTheLastEventAndIsReportedOnce) {
    OpenTracked({});
    // With ten events, one left means an amount of 8 and none left means 9. The restart makes the
    // village judge the new amount on arrival.
    const auto arriveWithEventsLeft = [this](int left) {
        auto& keep = Asset<Chapter>("chapters/Keep");
        keep.SetAmount(static_cast<int>(keep.Events().size()) - 1 - left);
        game->Restart();
        AwaitVillage();
        return Shows("Ending/Form");
    };
    EXPECT_FALSE(arriveWithEventsLeft(1));
    EXPECT_TRUE(arriveWithEventsLeft(0));
    EXPECT_TRUE(arriveWithEventsLeft(0));
    // The screen was shown on two arrivals, yet the event is listed once.
    EXPECT_THAT(AnalyticsEvents(), ElementsAre("REACHED_END_GAME_SCREEN {}"));

    TapAndWait("Panel/Stay");
    EXPECT_FALSE(Shows("Ending/Form"));
}

} // namespace
