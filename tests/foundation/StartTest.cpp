/*
 * Plays the start of the game through its screen: privacy panels, opening letter, first scene,
 * notices and the house advertisement. Each test has its own Playtest, taps on texts or object
 * paths and lets time pass, and several restart the game to see what was kept. Services and
 * content are looked up again after a restart, because what was found before belongs to the
 * earlier run.
 */
#include "engine/content/Content.h"
#include "engine/preferences/Notices.h"
#include "engine/preferences/Preferences.h"
#include "engine/services/Analytics.h"
#include "engine/services/HouseAdvertisements.h"
#include "foundation/data/dice/DiceFaces.h"
#include "foundation/data/dice/MetaDie.h"
#include "foundation/data/dice/PlayerDiceArray.h"
#include "foundation/data/inventory/PlayerInventoryItemObject.h"
#include "foundation/data/progress/TutorialState.h"
#include "foundation/services/FocusHelper.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"

#include <gmock/gmock.h>

namespace {

using namespace std::chrono_literals;

class StartTest : public testing::Test {
public:
    // The member game is still alive in the destructor's body, so every test also fails on an
    // error logged along the way.
    ~StartTest() override { EXPECT_THAT(game.Errors(), testing::IsEmpty()); }

    void AnswerPanels(const std::string& tracking) {
        game.Tap(R"("ACCEPT")");
        // The second panel must be up before the next tap: it has an ACCEPT as well, and an early
        // tap could hit the first panel's.
        game.WaitFor(R"("Play Statistics")");
        game.Tap('"' + tracking + '"');
    }

    // Start has to be gone too, since both scenes can be loaded for a moment during the change.
    bool Reaches(const std::string& scene) {
        return game.WaitUntil([&] { return SceneManager::Get().Find(scene) && !SceneManager::Get().Find("Start"); }, 2);
    }

    template <class T>
    static T& Resolve() {
        return SceneManager::Get().Persistent().GetContainer().Resolve<T>();
    }

    Playtest game;
};

TEST_F(StartTest, ConsentReachesTheClientsAtOnceAndAfterAKill) {
    // Each call also checks that the advertisements were told the same answer as the analytics, in
    // both directions.
    const auto hasConsent = [] {
        const bool consent = Engine::Service<Analytics>().HasConsent();
        EXPECT_EQ(Engine::Service<HouseAdvertisements>().Metadata("gdpr", "consent"), consent ? "true" : "false");
        return consent;
    };
    game.Wait(0.5F);
    game.Tap(R"("READ POLICY")");
    EXPECT_THAT(game.openedPages, testing::ElementsAre("about:blank"));
    EXPECT_FALSE(hasConsent());
    AnswerPanels("ACCEPT");
    EXPECT_TRUE(hasConsent());
    // A kill gives the game no chance to save on its way out, so the consent must have been stored
    // when it was given.
    game.KillAndRestart();
    EXPECT_TRUE(hasConsent());
}

TEST_F(StartTest, ADoubleTapOnThePrivacyPanelGivesNoConsent) {
    game.Wait(0.5F);
    const Vec2 accept = game.WaitFor(R"("ACCEPT")");
    game.Tap(accept);
    game.Wait(0.25F);
    // The same spot as before, where the second panel may have come up by now. Its DECLINE is
    // still there afterwards, so the tap did not answer it.
    game.Tap(accept);
    game.Wait(1);
    EXPECT_TRUE(Playtest::Locate(R"("DECLINE")", true));
}

TEST_F(StartTest, TheLetterIgnoresHastyTapsAndLeadsToTheWorld) {
    AnswerPanels("DECLINE");
    game.WaitFor(R"("run out of luck")");
    for (const char* text : {R"("dragon baron")", R"("village gate")", R"("King Allan")"}) {
        // Long enough for the next tap to count. The one that follows 0.2 s later must be ignored;
        // otherwise the letter would be a page further and the text not found.
        game.Wait(0.6F);
        game.Tap("Letter/Next");
        game.Wait(0.2F);
        game.Tap("Letter/Next");
        EXPECT_TRUE(Playtest::Locate(text)) << text;
    }
    game.Wait(0.6F);
    game.Tap("Letter/Next");
    EXPECT_TRUE(Reaches("World"));
}

TEST_F(StartTest, AReturningPlayerGoesStraightToTheVillageAndTheAbsenceIsMeasured) {
    AnswerPanels("DECLINE");
    // The finished lesson is what sends the player to Meta instead of World after the restart.
    Resolve<UI::Forms::TutorialState>().Set(UI::Forms::ETutorialStep::FirstBattleLesson);
    EXPECT_EQ(Resolve<Utility::FocusHelper>().ExitTimeSpan(), 0s);
    game.Restart(2h);
    // Rounded to minutes, because starting up adds a little to the two hours.
    EXPECT_EQ(std::chrono::round<std::chrono::minutes>(Resolve<Utility::FocusHelper>().ExitTimeSpan()), 2h);
    EXPECT_TRUE(Reaches("Meta"));
}

TEST_F(StartTest, StoredValuesAreReadBackAfterARestart) {
    // These load anew on each call, so nothing from before the restart is used after it.
    const auto item = [](const char* id) { return &Content::Get().Load<PlayerInventoryItemObject>(id); };
    const auto dice = [] { return &Content::Get().Load<PlayerDiceArray>("items/VillageDice"); };
    const auto faces = [] { return &Content::Get().Load<DiceFaces>("dice/gold"); };
    const std::array saved{"items/Gold",       "items/ToolDice",        "items/Experience",
                           "buildings/Quarry", "buildings/QuarryTimer", "spells/VenomUnlocked"};
    for (const char* id : saved) {
        item(id)->SetAmount(1);
    }
    dice()->SetItems({std::make_shared<MetaDie>(DiceType::Gold, 5, faces())});

    game.Restart();
    for (const char* id : saved) {
        EXPECT_EQ(Engine::Service<Preferences>().GetInt(item(id)->AssetName()), 1) << id;
        EXPECT_EQ(item(id)->Amount(), 1) << id;
    }
    // Gold is type 4, and 102 is the instanceID of the faces; the check below shows that it leads
    // back to the same asset.
    EXPECT_EQ(Engine::Service<Preferences>().GetString("VillageDice"),
              R"({"Items":[{"diceType":4,"value":5,"diceFaces":{"instanceID":102}}]})");
    ASSERT_EQ(dice()->Items().size(), 1U);
    EXPECT_EQ(dice()->Items()[0]->DiceFaces(), faces());
}

TEST_F(StartTest, NoticesShowOneByOneEvenWhileTimeStandsStill) {
    // The notices must not depend on scaled time, or neither would come up or go away here.
    Time::SetScale(0);
    Engine::Service<Notices>().Post("First trouble");
    Engine::Service<Notices>().Post("Second trouble");
    // The second has to wait until the first is answered with OK.
    for (const char* text : {R"("First trouble")", R"("Second trouble")"}) {
        game.WaitFor(text);
        game.Tap(R"("OK")");
    }
    game.Wait(0.5F);
    EXPECT_FALSE(Playtest::Locate(R"("OK")"));
}

TEST_F(StartTest, TheHouseAdvertisementCountsDownAndCanBeSkipped) {
    auto& advertisements = Engine::Service<Advertisements>();
    std::vector<AdResult> results;
    // Declared after results, so it is destroyed first and cannot add to a list that is gone.
    const Subscription finishing =
        advertisements.onFinished.Subscribe([&](const std::string&, AdResult result) { results.push_back(result); });

    game.Wait(0.5F);
    advertisements.Show("gift");
    game.WaitFor(R"("Reward in 1")");
    // Lets the countdown run out. The advertisement then closes by itself, and its SKIP button is
    // gone with it.
    game.Wait(1.5F);
    EXPECT_FALSE(Playtest::Locate(R"("SKIP")"));
    advertisements.Show("gift");
    game.Tap(R"("SKIP")");
    game.Wait(0.5F);
    EXPECT_THAT(results, testing::ElementsAre(AdResult::Finished, AdResult::Skipped));
}

} // namespace
