/*
 * Plays the village in a running game and checks how construction and upgrades look, sound and are
 * saved. OpenVillage starts with chosen levels and timers; the tests then upgrade or skip through
 * a building's definition or tap the interface, let time pass and inspect the scene through Sight.
 * A building's timer holds the moment at which its work ends, and -1 once that work has been
 * settled. The fixture's helpers lead from a building's name to its definition, animator, looks,
 * sounds and action.
 */
#include "engine/animation/Animator.h"
#include "engine/preferences/SaveFile.h"
#include "foundation/data/buildings/ScriptableBuilding.h"
#include "foundation/data/inventory/PlayerInventoryItemObject.h"
#include "foundation/services/audio/AudioObject.h"
#include "foundation/services/audio/AudioReference.h"
#include "meta/overlays/UIBuildingsForm.h"
#include "support/VillageTest.h"

#include <gmock/gmock.h>

namespace {

// The moment at which the villages here open, so a timer of StartTime + 40 has 40 seconds left.
constexpr int StartTime = 1'700'000'000;

class VillageBuildingsTest : public VillageTest {
public:
    static ScriptableBuilding& Definition(const std::string& name) {
        return Asset<ScriptableBuilding>("buildings/" + name);
    }

    static Animator& AnimatorOf(const std::string& name) {
        return *Sight::FindPath("Buildings/" + name).at(0)->GetComponent<Animator>();
    }

    // A look is an object below the building's Art, and it counts as present when the path finds
    // it.
    static bool HasLook(const std::string& building, const std::string& look) {
        return !Sight::FindPath(building + "/Art/" + look).empty();
    }

    // Counts the audio objects that hold this very reference, so a sound that was started twice at
    // once counts as two.
    static auto Playing(const std::string& sound) {
        return std::ranges::count(Sight::All<Audio::AudioObject>(), &Asset<AudioReference>("sounds/" + sound),
                                  &Audio::AudioObject::AudioReference);
    }

    static bool IsOpen(const std::string& name) {
        return Sight::First<UI::Meta::UIBuildingsForm>()
            ->GetBuildingUI(&Definition(name))
            ->BuildingAction()
            ->IsActionOpen();
    }

    // False if the state has not come up by the time WaitUntil gives up, so that callers can
    // assert on it.
    bool Reaches(const std::string& building, std::string_view state) {
        return game->WaitUntil([&] { return AnimatorOf(building).CurrentState() == state; });
    }
};

TEST_F(VillageBuildingsTest, AnUpgradeThatEndedWhileTheGameWasClosedIsShownOnceTheDiceHaveSettled) {
    OpenVillage({.amounts = {{"Castle", 2}, {"CastleTimer", StartTime + 40}}});
    EXPECT_TRUE(HasLook("Castle", "Scaffold"));
    EXPECT_FALSE(HasLook("Quarry", "Signpost"));

    // A minute away takes the clock past the end of the timer, which had 40 seconds to go.
    game->Restart(std::chrono::minutes(1));
    game->Wait(0.5F);
    // The work is over by the clock, but the timer still holds its end: it may not be settled
    // before the player has been shown the completion.
    EXPECT_GT(Amount("buildings/CastleTimer"), 0);
    ASSERT_TRUE(Reaches("Castle", "CompleteUpgrade"));
    EXPECT_EQ(Playing("upgrade-complete"), 1);
    EXPECT_EQ(Amount("buildings/CastleTimer"), -1);
    EXPECT_TRUE(HasLook("Quarry", "Signpost"));

    // The completion was settled before this start, so the castle must stand in Idle and not
    // celebrate a second time.
    game->Restart();
    AwaitVillage();
    EXPECT_EQ(AnimatorOf("Castle").CurrentState(), "Idle");
}

TEST_F(VillageBuildingsTest, AConstructionEndsWithOneAppearanceWhetherSkippedOrWaitedFor) {
    OpenVillage({.amounts = {{"Castle", 2}}});
    for (const std::string name : {"GoldMine", "Quarry"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(HasLook(name, "Site"));
        Definition(name).Upgrade();
        game->Wait(0.5F);
        EXPECT_TRUE(HasLook(name, "Built") && HasLook(name, "Scaffold"));
        EXPECT_FALSE(HasLook(name, "Site") || HasLook(name, "Twinkle"));
        // The quarry is skipped while the gold mine waits out its time, and the same checks apply
        // to both from here on.
        if (name == "Quarry") {
            Definition(name).SkipUpgradeTime();
        }
        ASSERT_TRUE(Reaches(name, "Appear"));
        game->Wait(0.1F);
        // Exactly one, as a construction that announced its end twice would be heard twice.
        EXPECT_EQ(Playing("building-appear"), 1);
        // Time for the appearance to play out, after which the scaffold and the hammering must be
        // gone.
        game->Wait(4);
        EXPECT_FALSE(HasLook(name, "Scaffold"));
        EXPECT_EQ(Playing("construction-loop"), 0);
    }
}

TEST_F(VillageBuildingsTest, TheHammeringGoesOnUntilTheLastSiteIsFinished) {
    OpenVillage(
        {.amounts = {
             {"Castle", 2}, {"CastleTimer", StartTime + 600}, {"Armory", 2}, {"ArmoryTimer", StartTime + 600}}});
    // Both sites are under way at first. Skipping the castle leaves the armory, so the loop must
    // still play once; skipping the armory as well must silence it.
    for (const auto& [name, loops] : {std::pair{"Castle", 1}, {"Armory", 0}}) {
        Definition(name).SkipUpgradeTime();
        game->Wait(1);
        EXPECT_EQ(Playing("construction-loop"), loops) << name;
    }
}

TEST_F(VillageBuildingsTest, ASkippedUpgradeReachesTheDiskWithItsEndInOneStep) {
    constexpr int Ends = StartTime + 600;
    OpenVillage({.amounts = {{"Castle", 2}, {"CastleTimer", Ends}}});
    // Opens the save file that the running game writes to, so it gives the timer on disk, which
    // can differ from the amount in memory.
    const auto stored = [this] {
        // As a game started now would find it.
        const StoredValues values = SaveFile(game->SaveDir() / "save.db", SaveFile::Access::ReadWrite).Read();
        return std::get<int>(values.at("CastleTimer"));
    };
    // What a kill would find at each change of the timer.
    std::vector<std::pair<int, int>> found;
    const Subscription watching =
        Asset<PlayerInventoryItemObject>("buildings/CastleTimer")
            .onAmountUpdated.Subscribe([&](int amount, int /*change*/) { found.emplace_back(amount, stored()); });
    Definition("Castle").SkipUpgradeTime();
    // A skip changes the timer twice, first to another moment after StartTime and then to -1. The
    // file must hold the old end during both changes, so a game killed between them finds the
    // upgrade as it was before the skip.
    EXPECT_THAT(found, testing::ElementsAre(testing::Pair(testing::Gt(StartTime), Ends), testing::Pair(-1, Ends)));
    // The final value is on disk as soon as the skip has returned, with no frame needed.
    EXPECT_EQ(stored(), -1);
}

TEST_F(VillageBuildingsTest, AConstructionStartedBeforeTheDiceHaveSettledIsStillShown) {
    OpenVillage();
    game->Restart();
    // Short enough that the dice have not settled yet, so the upgrade starts before the village
    // has begun to show changes.
    game->Wait(0.3F);
    Definition("GoldMine").Upgrade();
    ASSERT_TRUE(Reaches("GoldMine", "UpgradeIdle"));
    EXPECT_TRUE(HasLook("GoldMine", "Built"));
    EXPECT_TRUE(Reaches("GoldMine", "Appear"));
}

TEST_F(VillageBuildingsTest, TheRingShowsTheLevelFromTheFrameAfterItOpens) {
    OpenVillage({.amounts = {{"Castle", 2}}});
    // The form hands out the action by a more general type. The cast gives null for another kind
    // of action, and the assertion then ends the test before it is used.
    auto* action = dynamic_cast<UI::Meta::UIDefaultBuildingAction*>(
        Sight::First<UI::Meta::UIBuildingsForm>()->GetBuildingUI(&Definition("Castle"))->BuildingAction());
    ASSERT_NE(action, nullptr);
    const Label& level = *Sight::FindPath("Castle/Action/Action/Ring/Level/LevelText").at(0)->GetComponent<Label>();
    // Opening does not fill in the text yet. The castle has level 2 now and 3 by the next frame,
    // and the label must show 3, so it reads the amount in that frame and not at the moment of
    // opening.
    action->PerformAction(true);
    EXPECT_EQ(level.Text(), "");
    // The amount as it is in that next frame.
    Asset<PlayerInventoryItemObject>("buildings/Castle").SetAmount(3);
    game->Step();
    EXPECT_EQ(level.Text(), "LEVEL: 3");
}

TEST_F(VillageBuildingsTest, TheRingOffersSkipInPlaceOfUpgradeAndHidesTheTimer) {
    OpenVillage({.amounts = {{"Castle", 2}, {"CastleTimer", StartTime + 75 * 60 + 5}}});
    // The timer starts at 75 minutes and 5 seconds, so this text comes up after about five
    // seconds. The minutes run on past 59 instead of turning into an hour.
    game->WaitFor("\"75:00\"");
    game->Tap("Castle/Action/Action/Toggle");
    game->Wait(0.3F);
    EXPECT_TRUE(Shows("\"LEVEL: 2\""));
    EXPECT_TRUE(Shows("Castle/Action/Action/Ring/Skip"));
    EXPECT_FALSE(Shows("Castle/Action/Action/Ring/Upgrade") || Shows("Castle/Timer"));

    // A tap beside the building folds the ring, and the timer that it had hidden comes back.
    game->Tap("640,700");
    game->Wait(0.3F);
    EXPECT_FALSE(IsOpen("Castle"));
    EXPECT_TRUE(Shows("Castle/Timer"));

    // It unfolds as well the second time, and a blocker's press leaves it open.
    game->Tap("Castle/Action/Action/Toggle");
    game->Wait(0.3F);
    // The status bar gets the tag for this test, so that a tap on it counts as a blocker's press.
    Sight::FindPath("Hud/StatusBar").at(0)->SetTag("Blocker");
    game->Tap("Hud/StatusBar");
    // This tap needs the ring to be still open, which proves that the press before it closed
    // nothing. Skip then closes the ring itself.
    game->Tap("Castle/Action/Action/Ring/Skip");
    EXPECT_FALSE(IsOpen("Castle"));
}

TEST_F(VillageBuildingsTest, AnEmptyPlotHasNoRingAndOffersToBuildOnlyWhenThatIsPossible) {
    OpenVillage();
    // The tap goes to a point and not to a named object, so it lands where the toggle would be;
    // nothing may open there.
    game->Tap(*Playtest::Locate("Quarry/Action/Action/Toggle"));
    EXPECT_FALSE(IsOpen("Quarry"));
    EXPECT_FALSE(Shows("Quarry/Action/Action/Build"));

    // Keeps a copy of the last signal heard on the scene's own bus, to be looked at after the tap.
    GoldmineInfoFormSignal heard;
    const Subscription subscription =
        SceneManager::Get().Find("Meta")->GetContainer().Resolve<SignalBus>().On<GoldmineInfoFormSignal>().Subscribe(
            [&heard](const GoldmineInfoFormSignal& signal) { heard = signal; });
    game->Tap("Gold Mine/Action/Action/Build");
    EXPECT_EQ(heard.Building, &Definition("GoldMine"));
    EXPECT_TRUE(heard.Construction);
}

} // namespace
