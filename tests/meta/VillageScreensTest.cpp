/*
 * Drives the village scene, named Meta, through taps and signals and checks what it shows: the
 * spoils of a battle, the map, the objective tracker, the fanfare and the analytics log. Each test
 * calls OpenVillage first, with starting amounts where it needs them, because the helpers look up
 * services in the loaded scene. A test then changes data or fires a signal, lets simulated time
 * pass and asks what is on screen. The waits matter, since panels slide and animate over several
 * frames.
 */
#include "engine/ui/Image.h"
#include "engine/ui/UILine.h"
#include "foundation/data/buildings/ScriptableBuilding.h"
#include "foundation/data/hero/Spells.h"
#include "foundation/data/inventory/InventoryCollections.h"
#include "foundation/data/progress/Objectives.h"
#include "foundation/signals/BuildingSignals.h"
#include "foundation/signals/MetaSignals.h"
#include "foundation/start/AgreementHelper.h"
#include "meta/hud/UIMetaMapForm.h"
#include "meta/hud/UIObjectiveTracker.h"
#include "support/VillageTest.h"
#include "world/events/ABattleEventData.h"
#include "world/map/MapFetcher.h"

#include <gmock/gmock.h>

#include <array>

namespace {

class VillageScreensTest : public VillageTest {
public:
    // Resolves from the container of the Meta scene, so the scene must be loaded at the time of
    // the call.
    template <class T>
    static T& Service() {
        return SceneManager::Get().Find("Meta")->GetContainer().Resolve<T>();
    }

    // Reads the first match only, and at(0) throws if the path finds nothing, so a mistyped path
    // fails the test instead of passing unnoticed.
    static std::string SpriteOf(const std::string& path) {
        return Sight::FindPath(path).at(0)->GetComponent<Image>()->GetSprite()->id;
    }

    // How many lines of a chapter's drawing are in the map's colours for done, next and ahead.
    static std::vector<int> LineColours(const std::string& chapter) {
        // The order here fixes the order of the counts returned: done, next, ahead. Callers
        // compare against that order.
        const std::array colours{*Color::Parse("#B8402E"), *Color::Parse("#3578D8"), *Color::Parse("#9A7848")};
        std::vector<int> counts(colours.size());
        for (const SceneObject* line : Sight::FindPath(chapter + "/Line")) {
            const auto found = std::ranges::find(colours, line->GetComponent<UILine>()->GetColor());
            // A line in some other colour fails the test but is left out of the counts, which
            // keeps the index below within the vector.
            EXPECT_NE(found, colours.end());
            if (found != colours.end()) {
                ++counts[found - colours.begin()];
            }
        }
        return counts;
    }

    // Reloads the village so that it builds its screens again from the current data. The short
    // wait gives the unload frames to run in before the load begins, and the longer one lets the
    // new scene settle.
    void EnterAgain() {
        SceneManager::Get().Start(SceneManager::Get().Unload("Meta"));
        game->Wait(0.1F);
        SceneManager::Get().Start(SceneManager::Get().Load("Meta"));
        game->Wait(1);
    }
};

TEST_F(VillageScreensTest, TheSpoilsListTheDiceWonAndHoldThemUntilClaimed) {
    OpenVillage();
    EXPECT_FALSE(Shows("Spoils"));

    auto& maps = Service<MapFetcher>();
    maps.SetCurrentEvent(maps.CurrentMap()[3]);
    // The cast to a reference throws if the event at index 3 is not a battle, so the test cannot
    // go on with the wrong kind of event. The battle is used again after the scene is reloaded, so
    // it has to outlive that scene.
    auto& battle = dynamic_cast<ABattleEventData&>(*maps.CurrentEvent());
    battle.SetCompleted(true);
    battle.GiveLoot();
    // These are the total amounts held, which equal the dice won only because the village starts
    // with none.
    const int won = Amount("items/ToolDice") + Amount("items/GoldDice");
    // Without a die won, the comparisons of counts below would hold for an empty list and prove
    // nothing.
    ASSERT_GT(won, 0);
    EnterAgain();
    EXPECT_TRUE(Shows("\"Quest Complete!\""));
    EXPECT_FALSE(Shows("\"Defeated\""));
    EXPECT_TRUE(Shows(fmt::format("\"+{} HERO XP\"", battle.ExperienceGained())));
    EXPECT_EQ(std::ssize(Sight::FindPath("Loot/Die")), won);
    EXPECT_FALSE(Shows("Tray/Die"));

    // Only the outcome changes. Loot is not given a second time, so the same number of dice must
    // reach the tray once claimed.
    battle.SetCompleted(false);
    EnterAgain();
    EXPECT_TRUE(Shows("\"Defeated\""));
    game->Tap("\"CLAIM\"");
    AwaitVillage();
    EXPECT_EQ(std::ssize(Sight::FindPath("Tray/Die")), won);
}

TEST_F(VillageScreensTest, TheMapShowsProgressAndOffersAQuestOnlyWhileThereIsANextEvent) {
    // An amount is the index of the last event done, so the next event is one higher. Marsh at 0
    // has its first point done and its second active, Keep at 7 has its boss active, and Forest at
    // 9 has no next event, which hides the quest button.
    OpenVillage({.amounts = {{"Forest", 9}, {"Marsh", 0}, {"Keep", 7}}});
    EXPECT_FALSE(Shows("Hud/Map"));
    const float centred = Playtest::Locate("Buildings/Armory")->x;
    game->Tap("MapButton");
    game->Wait(1);
    EXPECT_TRUE(Shows("\"Whispering Woods\""));
    EXPECT_FALSE(Shows("QuestButton"));
    // Opening the map pushes the buildings to the left by more than 100, and closing it at the end
    // must bring them back to within 1 of where they stood.
    EXPECT_LT(Playtest::Locate("Buildings/Armory")->x, centred - 100);

    Service<ChapterCollection>().SetIndex(1);
    game->Step();
    EXPECT_TRUE(Shows("QuestButton"));
    EXPECT_FALSE(Shows("Sheet/Forest"));
    EXPECT_EQ(SpriteOf("Marsh/Point1"), "ui/map/point-done");
    EXPECT_EQ(SpriteOf("Marsh/Point2"), "ui/map/point-active");
    EXPECT_EQ(SpriteOf("Marsh/Point3"), "ui/map/point-locked");
    EXPECT_EQ(SpriteOf("Marsh/Boss"), "ui/map/boss");
    // Each of these chapters has eight lines. Marsh at 0 gives 0 done, 1 next and 7 ahead, while
    // Keep at 7 gives 7, 1 and 0.
    EXPECT_THAT(LineColours("Marsh"), testing::ElementsAre(0, 1, 7));

    Service<ChapterCollection>().SetIndex(2);
    EXPECT_EQ(SpriteOf("Keep/Boss"), "ui/map/boss-active");
    EXPECT_THAT(LineColours("Keep"), testing::ElementsAre(7, 1, 0));

    game->Tap("MapButton");
    game->Wait(1);
    EXPECT_NEAR(Playtest::Locate("Buildings/Armory")->x, centred, 1);
}

TEST_F(VillageScreensTest, TheTrackerShowsTheFirstOpenObjectiveAndTicksIt) {
    OpenVillage({.amounts = {{"GoldMine", 1}}});
    EXPECT_FALSE(Shows("Objective/Body"));

    Asset<MetaObjectiveCollection>("objectives/Objectives")
        .SetObjectiveTarget(&Asset<Objective>("objectives/forest-boss"));
    const auto& tracker = *Sight::First<UI::Meta::StatusBar::UIObjectiveTracker>();
    // Checked first because the wait below would succeed at once on a tracker that had never
    // started to move.
    EXPECT_TRUE(tracker.IsAnimating());
    EXPECT_TRUE(game->WaitUntil([&tracker] { return !tracker.IsAnimating(); }));
    // The target set is the forest boss, yet the text names the quarry, an objective still open on
    // the way to it.
    EXPECT_TRUE(Shows("\"Build the Quarry\""));
    EXPECT_FALSE(Shows("Box/Tick"));

    Asset<ScriptableBuilding>("buildings/Quarry").SetAmount(1);
    game->Wait(0.5F);
    EXPECT_TRUE(Shows("Box/Tick"));
}

TEST_F(VillageScreensTest, TheFanfareIgnoresTapsUntilItHasPlayedAndThenStartsTheGuides) {
    OpenVillage();
    int starts = 0;
    // The subscription must stay in a variable to keep counting. It is declared after the counter
    // it captures, so it is destroyed before it.
    const Subscription subscription = Service<SignalBus>().On<StartGuideSignal>().Subscribe([&starts] { ++starts; });
    Service<SignalBus>().Fire(ShowGrandObjectiveCompleteSignal{.Objective = &Asset<Objective>("objectives/quarry")});
    game->Wait(0.5F);
    // This tap comes half a second into the fanfare and must have no effect, even after two more
    // seconds. The later tap on the prompt is the one that counts.
    game->Tap("640,100");
    game->Wait(2);
    EXPECT_EQ(starts, 0);
    game->Tap("\"Tap to continue\"");
    game->Wait(0.5F);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(Shows("Fanfare"));
}

TEST_F(VillageScreensTest, AnalyticsRecordTheVillagesEventsOnlyWithConsent) {
    OpenVillage({.amounts = {{"ChapterIndex", 1}, {"Marsh", 2}}});
    const auto& bus = Service<SignalBus>();
    auto* quarry = &Asset<ScriptableBuilding>("buildings/Quarry");
    // Fired before consent, so it must leave no trace. The exact list at the end would show a
    // second constructBuilding if it did.
    bus.Fire(SetBuildingLevelSignal{.Building = quarry, .Level = 1});

    AgreementHelper::SetTrackingEnabled(true);
    bus.Fire(SetBuildingLevelSignal{.Building = quarry, .Level = 1});
    bus.Fire(SetBuildingLevelSignal{.Building = quarry, .Level = 2});
    bus.Fire(SkipBuildingUpgradeSignal{.Building = quarry, .Free = true});
    bus.Fire(SkipBuildingUpgradeSignal{.Building = quarry, .Free = false});
    bus.Fire(UnlockSpellSignal{.Spell = Asset<SpellInventoryObjectCollection>("spells/all").Spells().front()});
    // Raises the click directly, without a pointer. Marsh stands at 2, so the battle recorded has
    // index 3.
    Sight::First<UI::Meta::QuestButton>()->onClick.Raise();
    EXPECT_THAT(AnalyticsEvents(),
                testing::ElementsAre(R"(constructBuilding {"buildingName":"Quarry","buildingLevel":1})",
                                     R"(upgradeBuilding {"buildingName":"Quarry"})",
                                     R"(skipUpgrade {"buildingName":"Quarry","cost":"Free"})",
                                     R"(skipUpgrade {"buildingName":"Quarry","cost":"Watch ad"})",
                                     R"(unlockSpell {"spellName":"Cleave"})",
                                     R"(battleStarted {"chapterIndex":1,"battleIndex":3})"));
}

} // namespace
