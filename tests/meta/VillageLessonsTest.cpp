/*
 * Lets a simulated player work through the village's guided lessons and checks that they come to
 * an end whatever happens on the way. The player reads what a guide shows, a dialog or a pointing
 * hand, and does just that until the stored progress changes or the blocker that comes with a
 * guide is gone. Around this loop the tests kill the game, empty the purse, rewrite the save, move
 * the clock or tap elsewhere. Guides are reached through the tutorial's stored state or started
 * one by one through the village's signal bus.
 */
#include "battle/presentation/tutorial/UIGuideHand.h"
#include "engine/preferences/Preferences.h"
#include "engine/services/RemoteSettings.h"
#include "foundation/data/buildings/ScriptableBuilding.h"
#include "foundation/signals/MetaSignals.h"
#include "meta/dice/MetaDiceTray.h"
#include "meta/guides/ScriptableMetaGuide.h"
#include "support/VillageTest.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace {

using enum DiceType;

class VillageLessonsTest : public VillageTest {
protected:
    // The bus belongs to the container of the "Meta" scene, so the village has to be open. The
    // second of waiting lets the guide put up its blocker, without which IsBlocked() would say
    // that it is over.
    void Start(const std::string& guide) {
        auto& bus = SceneManager::Get().Find("Meta")->GetContainer().Resolve<SignalBus>();
        bus.Fire(StartGuideSignal{{&Asset<ScriptableMetaGuide>(guide)}});
        game->Wait(1);
    }

    // Used as the sign that a guide is running.
    static bool IsBlocked() { return !Sight::FindPath("Guides/Blocker").empty(); }

    // The step still belongs to the hand, and null means that there is no hand or that it has no
    // step. Ask again after the game has moved on instead of keeping the pointer.
    static const DisplayGuideHandSignal* Hand() {
        const auto* hand = Sight::First<UI::Forms::UIGuideHand>();
        return hand != nullptr ? hand->Step() : nullptr;
    }

    // Reads the dialog or does as the hand shows, once.
    void Obey() {
        // The dialog goes first. While a page can be turned, the hand is not looked at.
        if (const std::optional<Vec2> next = Playtest::Locate("Page/Next", true)) {
            game->Tap(*next);
        } else if (const DisplayGuideHandSignal* hand = Hand()) {
            const std::optional<Vec2> target = Sight::PointOf(hand->TargetTransform()->Object());
            // A step with a source is a drag and one without is a tap. If the target cannot be
            // found on screen nothing is done this time, and the next call tries again.
            if (target && hand->FromTransform) {
                // To where the gesture ends, which is beside the target's middle.
                const auto& form = *Sight::First<UI::Forms::UIGuideHand>();
                const Vec2 end =
                    form.GetLocalHandPosition(hand->RelativePlacement, *hand->TargetTransform(), hand->Offset);
                // The hand works out its position in its own space, so the end point is turned
                // into world space before the drag.
                game->Drag(*Sight::PointOf(hand->FromTransform()->Object()),
                           Vec2(form.GetTransform().TransformPoint(Vec3(end, 0))));
            } else if (target) {
                game->Tap(*target);
            }
        }
        // Time passes even if there was nothing to obey. Otherwise ObeyUntil would use up its
        // tries while a page or hand is still on its way.
        game->Wait(0.1F);
    }

    // Gives up after 150 tries, about 15 s of waiting. The condition is asked before each try and
    // once more for the result, so it must stay true once it has become true, and anything it does
    // besides answering is done again.
    bool ObeyUntil(const std::function<bool()>& condition) {
        for (int tries = 0; tries < 150 && !condition(); ++tries) {
            Obey();
        }
        return condition();
    }

    // Also true at once if no guide is running, so a test should start one first.
    bool ObeyToTheEnd() {
        return ObeyUntil([] { return !IsBlocked(); });
    }
};

TEST_F(VillageLessonsTest, TheTutorialGoesOnAfterAKillAtEveryGuide) {
    OpenVillage({.amounts = {{"TutorialState", static_cast<int>(ETutorialStep::Core)},
                             {"Wood", 99},
                             {"Gold", 99},
                             {"Experience", 99}},
                 .dice = {{Tool, 1}, {Tool, 2}}});
    // State and guide number are compared as a pair: finishing the last guide of a part may show
    // in one of them alone.
    const auto progress = [] { return std::pair(Amount("items/TutorialState"), Amount("items/MetaTutorialStep")); };
    while (progress().first != static_cast<int>(ETutorialStep::All)) {
        // Each restart brings up the engine anew, so the settings are fetched again in every
        // round.
        Engine::Service<RemoteSettings>().Fetch();
        const auto before = progress();
        // One change of progress per round, then the kill, so the next round has to pick up from
        // what the save held at that moment. A guide that gets stuck ends the test here instead of
        // looping for ever.
        ASSERT_TRUE(ObeyUntil([&] { return progress() != before; })) << before.first << ", guide " << before.second;
        game->KillAndRestart();
    }
    AwaitVillage();
    EXPECT_FALSE(IsBlocked());
    for (const auto& [item, level] : {std::pair{"hero/Hero", 2}, {"hero/Sword", 2}, {"spells/Cleave", 1}}) {
        EXPECT_EQ(Amount(item), level) << item;
    }
}

TEST_F(VillageLessonsTest, APurseEmptiedByHandAtAnyGuideIsToppedUpForTheLesson) {
    OpenVillage(
        {.amounts = {{"TutorialState", static_cast<int>(ETutorialStep::Core)}}, .dice = {{Tool, 1}, {Tool, 1}}});
    int notices = 0;
    const auto progress = [] { return std::pair(Amount("items/TutorialState"), Amount("items/MetaTutorialStep")); };
    while (progress().first != static_cast<int>(ETutorialStep::All)) {
        const auto before = progress();
        for (const char* purse : {"Gold", "Wood", "Stone", "Experience"}) {
            // Written to the preferences before the restart, so that the village loads an empty
            // purse as it would after an edit by hand.
            Engine::Service<Preferences>().SetInt(purse, 0);
        }
        game->Restart();
        Engine::Service<RemoteSettings>().Fetch();
        // The condition also closes the notice, which would otherwise lie over the lesson. Obey()
        // knows only dialogs and hands and would not get past it.
        ASSERT_TRUE(ObeyUntil([&] {
            if (const std::optional<Vec2> dismiss = Playtest::Locate("Notice/Window/Panel/Content/Dismiss", true)) {
                ++notices;
                game->Tap(*dismiss);
            }
            return progress() != before;
        })) << before.first
            << ", guide " << before.second;
    }
    EXPECT_EQ(Amount("hero/Hero"), 2);
    // Without this the test would also pass if the purse were never found short, and the topping
    // up would go untested.
    EXPECT_GT(notices, 0);
    EXPECT_THAT(game->Errors(), testing::IsEmpty());
}

// What is done to a save between two runs: keys to overwrite, a jump of the clock, or both. A
// value may be text where the game keeps a number, because a save edited by hand can hold either.
struct HandEdit {
    const char* name;
    StoredValues values;
    // Restarts count from 0, so 5 means the sixth round. The default of -1 repeats the edit in
    // every round.
    int onlyAtRestart = -1;         // Once, for what the lessons overwrite as they go on.
    std::chrono::hours clockJump{}; // Ahead and back by turns.
};

// GoogleTest finds this by its name and uses it to print the parameter. Without it the output
// would show the bytes of the struct.
void PrintTo(const HandEdit& edit, std::ostream* out) {
    *out << edit.name;
}

class HandEditedLessonTest : public VillageLessonsTest, public testing::WithParamInterface<HandEdit> {};

// Made again before each restart, at every guide of the village tutorial, unless it is made once.
TEST_P(HandEditedLessonTest, NeitherStopsNorStrandsTheTutorial) {
    OpenVillage({.amounts = {{"TutorialState", static_cast<int>(ETutorialStep::Core)}},
                 .dice = {{Tool, 1}, {Tool, 6}, {Gold, 3}}});
    const auto progress = [] { return std::pair(Amount("items/TutorialState"), Amount("items/MetaTutorialStep")); };
    for (int restarts = 0; progress().first != static_cast<int>(ETutorialStep::All); ++restarts) {
        // An edit may throw the progress back, so a change in each round does not prove that the
        // end comes nearer. This bound stops a tutorial that goes round in circles.
        ASSERT_LT(restarts, 60);
        const auto before = progress();
        auto& save = Engine::Service<Preferences>();
        const int onlyAt = GetParam().onlyAtRestart;
        // In the other rounds the loop runs over an empty set, and only the clock may move.
        for (const auto& [key, value] : onlyAt < 0 || onlyAt == restarts ? GetParam().values : StoredValues{}) {
            const int* number = std::get_if<int>(&value);
            // The type held by the value decides how it is stored, not the type the game expects
            // under that key. That is how "plenty" gets into the gold.
            number != nullptr ? save.SetInt(key, *number) : save.SetString(key, std::get<std::string>(value));
        }
        // Even rounds jump one way and odd rounds the same distance back, so the clock does not
        // drift further with each restart. A jump of zero leaves it alone.
        game->JumpClock(restarts % 2 == 0 ? GetParam().clockJump : -GetParam().clockJump);
        game->Restart();
        Engine::Service<RemoteSettings>().Fetch();
        ASSERT_TRUE(ObeyUntil([&] {
            if (const std::optional<Vec2> dismiss = Playtest::Locate("Notice/Window/Panel/Content/Dismiss", true)) {
                game->Tap(*dismiss);
            }
            return progress() != before;
        })) << before.first
            << ", guide " << before.second;
    }
    game->Wait(2);
    EXPECT_FALSE(IsBlocked());
    // At least these levels, not exactly these, because some edits raise a level far beyond what
    // the lessons teach.
    for (const auto& [item, level] : {std::pair{"hero/Hero", 2}, {"hero/Sword", 2}, {"spells/CleaveUnlocked", 1}}) {
        EXPECT_GE(Amount(item), level) << item;
    }
    EXPECT_THAT(game->Errors(), testing::IsEmpty());
}

constexpr int Huge = std::numeric_limits<int>::max();

// Kinds alternate between 3 and 4 and values run from 1 to 6: die 0 is kind 3 with value 1, die 7
// is kind 4 with value 2. The comma goes before every die but the first, so even a count of 0
// gives valid JSON.
std::string ManyDice(int count) {
    std::string dice;
    for (int die = 0; die < count; ++die) {
        dice += fmt::format(R"({}{{"diceType":{},"value":{}}})", die > 0 ? "," : "", 3 + die % 2, 1 + die % 6);
    }
    return R"({"Items":[)" + dice + "]}";
}

// The number after the values is the round in which the edit is made, chosen for what a lesson
// would soon overwrite. Rows without it, or with -1, are edited in each round. The two clock rows
// change no value at all: one starts with a jump of 20 * 365 days ahead, the other with 50 * 365
// days back. The names become test names, so they need to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Edits, HandEditedLessonTest,
    testing::Values(
        // Each of these is out of range, so the repair marks the lessons as given.
        HandEdit{"HugeAndNegativePurses", {{"Gold", Huge}, {"Wood", -Huge}, {"Experience", -2}}, 5},
        HandEdit{"WordsForNumbers", {{"Gold", "plenty"}, {"Wood", "1e9"}, {"Stone", ""}}, 11},
        HandEdit{"BuildingsTornDown", {{"LumberMill", 0}, {"Armory", 0}, {"Castle", 0}}, 23},
        HandEdit{"LevelsSetBackInTheArmory", {{"Armory", 1}, {"Sword", 1}}, 13},
        HandEdit{"LevelsSetBackInTheCastle", {{"Castle", 1}, {"Hero", 1}}, 22},
        HandEdit{"LevelsRaisedPastTheLessons", {{"Armory", Huge}, {"Castle", 99}, {"Hero", 99}}, 16},
        HandEdit{"SpellsTampered", {{"Cleave", 7}, {"CleaveUnlocked", -3}}, 31},
        HandEdit{"LessonIndexOutOfRange", {{"MetaTutorialStep", -Huge}}, 3},
        HandEdit{"LessonIndexTooFar", {{"MetaTutorialStep", 99}}, 12},
        HandEdit{"UnknownLessonFlags", {{"TutorialState", 128 | 256 | 28719}}, 0},
        HandEdit{"TimersYearsAhead", {{"LumberMillTimer", Huge}, {"CastleTimer", Huge}, {"ArmoryTimer", Huge}}},
        HandEdit{"TimersSetBack", {{"LumberMillTimer", -Huge}, {"CastleTimer", 0}, {"WizardTowerTimer", 1}}, 24},
        HandEdit{"DiceOfUnknownKinds",
                 {{"VillageDice", R"({"Items":[{"diceType":99,"value":3},{"diceType":1,"value":2147483647}]})"}}},
        HandEdit{"DiceOfWrongTypes", {{"VillageDice", R"({"Items":[{"diceType":"1","value":[3]},7,null]})"}}},
        HandEdit{"IndicesOutOfRange",
                 {{"HeroIndex", Huge},
                  {"WeaponIndex", Huge},
                  {"VillageDice", R"({"Items":[{"diceType":3,"value":4,"diceFaces":{"instanceID":2147483647}},)"
                                  R"({"diceType":4,"value":-9,"diceFaces":{"instanceID":-5}}]})"}}},
        HandEdit{"DiceNotJson", {{"VillageDice", "{\"Items\":[{"}, {"ToolDice", Huge}}, 9},
        HandEdit{"ATrayOfThousandsOfDice", {{"VillageDice", ManyDice(5000)}}, 8},
        HandEdit{"ClockPastTheYear2038", {}, -1, 20 * 365 * 24h},
        HandEdit{"ClockBackToTheSeventies", {}, -1, -50 * 365 * 24h}),
    [](const auto& row) { return row.param.name; });

TEST_F(VillageLessonsTest, StrayTapsCloseNeitherTheRingNorTheFormOfALesson) {
    OpenVillage({.amounts = {{"Wood", 99}}});
    Start("guides/upgrade-armory");
    for (int step = 0; step < 3; ++step) {
        for (const char* stray : {"Panel/Close", "20,400", "Castle/Action/Action/Toggle", "QuestButton"}) {
            // Not every stray target exists at each step. Those that cannot be located are passed
            // over.
            if (const std::optional<Vec2> point = Playtest::Locate(stray)) {
                game->Tap(*point);
            }
        }
        Obey();
        game->Wait(1);
    }
    // The upgrade went through within three obeyed steps, so none of the taps in between closed
    // the ring or the form.
    EXPECT_EQ(Amount("buildings/Armory"), 2);
    EXPECT_FALSE(IsBlocked());
}

TEST_F(VillageLessonsTest, DiceMayBeDroppedElsewhereAndFedInAnyOrder) {
    OpenVillage({.amounts = {{"Wood", 0}, {"LumberMill", 1}},
                 .dice = {{Tool, 1}, {Tool, 2}, {Tool, 3}, {Tool, 4}, {Tool, 5}, {Tool, 6}}});
    Start("guides/feed-mill");
    const auto drag = [this](int index, std::string_view building) {
        // Looked up anew for each drag, because a die that has been fed leaves the list and moves
        // the later ones up.
        const auto dice = Sight::First<Meta::MetaDiceTray>()->AllDiceOfType(Tool);
        game->Drag(*Sight::PointOf(dice.at(index)->Object()),
                   *Playtest::Locate(fmt::format("{}/Action/Action", building)));
        game->Wait(2);
    };
    // The castle takes no dice, so the 1 stays in the tray and index 4 is still the 5. Had it
    // gone, index 4 would be the 6 and the sum below would not be 7.
    drag(0, "Castle");
    drag(4, "Lumber Mill");
    drag(1, "Lumber Mill");
    EXPECT_EQ(Amount("items/Wood"), 5 + 2);

    EXPECT_TRUE(ObeyToTheEnd());
    game->Wait(2);
    // All six dice would make 21. The lesson asks for 1, 3 and 4 on top of the 7 and leaves the 6
    // alone: 7 + 8 = 15.
    EXPECT_EQ(Amount("items/Wood"), 15) << "the die that was waiting behind the counter is not asked for";
}

class SkipLessonTest : public VillageLessonsTest, public testing::WithParamInterface<int> {
protected:
    void StartLesson() {
        OpenVillage({.amounts = {{"Castle", 2}, {"CastleTimer", 1'700'000'600}}});
        Start("guides/skip-castle");
    }

    void Follow(int steps) {
        for (int step = 0; step < steps; ++step) {
            Obey();
            game->Wait(1);
        }
    }
};

// Runs once and not per step, so it must not call GetParam(), which has a value only in a TEST_P.
TEST_F(SkipLessonTest, TakesAnAdvertisementWhenNoMinutesAreFree) {
    StartLesson();
    Follow(2);
    ASSERT_TRUE(Shows("Choices/Watch") && !Shows("Choices/Free"));
    game->Tap(*Playtest::Locate("Choices/Watch"));
    EXPECT_TRUE(game->WaitUntil([] { return !IsBlocked(); }));
    // The save holds level 2 while the timer is still running, so finishing it must not add
    // another level.
    EXPECT_EQ(Asset<ScriptableBuilding>("buildings/Castle").Level(), 2);
}

TEST_P(SkipLessonTest, EndsWhenTheTimerRunsOutAndLeavesTheWayClear) {
    StartLesson();
    Follow(GetParam());
    game->JumpClock(10min);
    // Nothing is obeyed here: the guide has to notice by itself that there is nothing left to
    // skip.
    ASSERT_TRUE(game->WaitUntil([] { return !IsBlocked(); }));

    // A second lesson shows whether the first has cleared up. A hand, form or blocker left over
    // from it would keep this one from ending.
    Start("guides/upgrade-armory");
    EXPECT_TRUE(ObeyToTheEnd());
}

// Range leaves out its upper bound, so the timer runs out after 0, 1 or 2 steps.
INSTANTIATE_TEST_SUITE_P(AtEachStep, SkipLessonTest, testing::Range(0, 3));

TEST_F(VillageLessonsTest, WaitingGuidesEndOnceTheLevelCanBePaidFor) {
    // Written before the village opens, so that it is there when the content is loaded. The file's
    // name becomes the first part of the asset's name: hero in waits.yaml is "waits/hero".
    WriteContent("data/waits.yaml", R"(
hero: {type: AwaitHeroUpgradePossibleGuide, hero: hero/Hero}
sword: {type: AwaitWeaponUpgradePossibleGuide, weapon: hero/Sword})");
    OpenVillage({.amounts = {{"Castle", 2}, {"Armory", 2}, {"Experience", 99}}});
    auto& gold = Asset<PlayerInventoryItemObject>("items/Gold");
    for (const char* guide : {"waits/hero", "waits/sword"}) {
        // The first guide leaves 99 gold behind. Without the reset the second would find its level
        // affordable from the start and never be seen waiting.
        gold.SetAmount(0);
        Start(guide);
        game->Wait(2);
        EXPECT_TRUE(IsBlocked()) << guide;
        gold.SetAmount(99);
        game->Wait(1);
        EXPECT_FALSE(IsBlocked()) << guide;
    }
}

TEST_F(VillageLessonsTest, AWordAboutADieWaitsUntilThePlayerHasClosedTheirForm) {
    WriteContent("data/extra.yaml", R"(
guide:
  type: ConditionalGuide
  item: items/Gold
  steps: {steps: [{type: AwaitNoDialogsOpenGuide}, {type: DiceGuide, diceType: Tool, text: A fine die}]})");
    OpenVillage({.dice = {{Tool, 4}}});
    game->Tap("Armory/Action/Action/Toggle");
    game->Tap("Armory/Action/Action/Ring/Main");
    Start("extra/guide");
    game->Wait(2);
    // The form opened by the player is still there, so the first step of the guide holds back the
    // word about the die until it is closed.
    EXPECT_FALSE(Shows("\"A fine die\""));

    game->Tap("Panel/Close");
    game->WaitFor("\"A fine die\"");
    EXPECT_TRUE(IsBlocked());
    EXPECT_TRUE(ObeyToTheEnd());
}

// The parameter is a piece of YAML that is placed inside the guide's braces, so it has to consist
// of key and value pairs separated by commas.
class UnaffordableLessonTest : public VillageLessonsTest, public testing::WithParamInterface<const char*> {};

TEST_P(UnaffordableLessonTest, IsPassedOverIfItMayBe) {
    WriteContent(
        "data/extra.yaml",
        fmt::format("guide: {{type: ScriptableUpgradeBuildingGuide, completeIfNotAfforable: true, {}}}", GetParam()));
    OpenVillage({.amounts = {{"Wood", 0}, {"Gold", 0}}});
    Start("extra/guide");
    // Recognises the row with completeEarly by its ending, so that key has to stay the last one in
    // its row.
    const bool early = std::string_view(GetParam()).ends_with("true");
    // Start() has already waited a second. An early guide is over by then, while the others stay
    // until the player has followed them.
    EXPECT_EQ(IsBlocked(), !early);
    EXPECT_TRUE(ObeyToTheEnd());
    // An armory at level 1 and no lumber mill make 1. Either purchase would make it 2.
    EXPECT_EQ(Amount("buildings/Armory") + Amount("buildings/LumberMill"), 1);
}

INSTANTIATE_TEST_SUITE_P(Lessons, UnaffordableLessonTest,
                         testing::Values("building: buildings/Armory, level: 2",
                                         "building: buildings/Armory, level: 2, completeEarly: true",
                                         "building: buildings/LumberMill, level: 1"));

TEST_F(VillageLessonsTest, ABeatenBossIsCelebratedOnceAndOpensTheNextChapter) {
    OpenVillage({.amounts = {{"Objectives", 4}, {"Forest", 9}}});
    EXPECT_TRUE(Shows("\"Defeat the troll of the woods\""));
    game->Wait(3);
    game->Tap("\"Tap to continue\"");
    ASSERT_TRUE(IsBlocked());
    EXPECT_TRUE(ObeyToTheEnd());
    // The index rises only once the guide has been followed to its end, and the quest button has
    // to be within reach again.
    EXPECT_EQ(Amount("items/ChapterIndex"), 1);
    EXPECT_TRUE(Playtest::Locate("QuestButton", true));

    // The win is still in the save, so a celebration that was not noted as seen would play again
    // on this arrival.
    game->Restart();
    AwaitVillage();
    EXPECT_FALSE(Shows("Fanfare"));
}

} // namespace
