/*
 * Lets a bot play the game, writes broken or extreme values into its save, restarts and checks
 * that play goes on without errors. One table of edits feeds two suites. The first applies them
 * after the first battle and also compares the mended values and the notice; the second applies
 * them at later points of the tutorial.
 */
#include "engine/preferences/Preferences.h"
#include "playtest/bot/Bot.h"

#include <gmock/gmock.h>

namespace {

constexpr int Huge = std::numeric_limits<int>::max();

struct Edit {
    const char* name;
    StoredValues values;
    // Only the keys listed here are compared. Gold holding "lots" becomes 15 and the text moves to
    // Gold.damaged, whereas Stone holding "12" simply becomes the number. ToolDice is written by
    // HugeAmounts but its result is not checked.
    StoredValues mended; // With any, the player is told.
};

// Each is made to the save of a player who has just won the first battle.
const std::vector<Edit> Edits{
    {"NegativeLevels", {{"Castle", -5}, {"Hero", -Huge}, {"Sword", 0}}, {{"Castle", 2}, {"Hero", 2}, {"Sword", 2}}},
    {"HugeAmounts", {{"Armory", Huge}, {"Hero", Huge}, {"ToolDice", Huge}}, {{"Armory", 5}, {"Hero", 8}}},
    {"WrongTypes", {{"Gold", "lots"}, {"Stone", "12"}}, {{"Gold", 15}, {"Gold.damaged", "lots"}, {"Stone", 12}}},
    {"DebtsDuringTheLessons", {{"Wood", -100}}, {{"Wood", 24}, {"LumberMill", 1}, {"TutorialState", 32383}}},
    {"LostOnTheRoad",
     {{"Forest", -9}, {"Marsh", 8}, {"Keep", Huge}, {"Objectives", Huge}, {"Hero", 8}, {"Sword", 5}},
     {{"Forest", 9}, {"Keep.damaged", "2147483647"}, {"ChapterIndex", 1}, {"Objectives", 8}}},
    {"IndicesOutOfRange", {{"MetaTutorialStep", Huge}, {"ChapterIndex", Huge}, {"WeaponIndex", Huge}}, {}},
    {"NegativeResourcesInTheAir", {{"InFlightWood", -Huge}}, {}},
    {"ClockSetBackByYears", {{"LumberMill", 1}, {"LumberMillTimer", 1'900'000'000}}, {}},
    {"LessonsAlreadyOutgrown", {{"LumberMill", 4}, {"Armory", 5}, {"Sword", 5}, {"Castle", 8}, {"Hero", 8}}, {}},
};

// googletest finds this by the argument's type and prints the name instead of the raw bytes.
void PrintTo(const Edit& edit, std::ostream* out) {
    *out << edit.name;
}

class SaveRepairTest : public testing::TestWithParam<Edit> {};

TEST_P(SaveRepairTest, TheGameGoesOn) {
    constexpr int EventsPastTheLessons = 6;

    Playtest game;
    Bot bot(game, 1);
    bot.PlayUntil([] { return Bot::Progress() > 0; });
    for (const auto& [key, value] : GetParam().values) {
        auto& save = Engine::Service<Preferences>();
        // Null for a text, which then goes through SetString, so a value keeps its type in the
        // save.
        const int* number = std::get_if<int>(&value);
        number != nullptr ? save.SetInt(key, *number) : save.SetString(key, std::get<std::string>(value));
    }
    game.Restart();

    EXPECT_THAT(Engine::Service<Preferences>().All(), testing::IsSupersetOf(GetParam().mended));
    game.Wait(1);
    EXPECT_EQ(Playtest::Locate("Notice/Window").has_value(), !GetParam().mended.empty());
    // The goal is worked out once, when the lambda is made. It asks for at least one new event
    // after the restart and for at least 6 in all.
    bot.PlayUntil([goal = std::max(Bot::Progress() + 1, EventsPastTheLessons)] { return Bot::Progress() >= goal; });
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Edits, SaveRepairTest, testing::ValuesIn(Edits),
                         [](const auto& row) { return row.param.name; });

class SaveRepairInTheLessonsTest : public testing::TestWithParam<std::tuple<Edit, int>> {};

// The same edits after each battle of the tutorial, when its flags, its dice and the purse are in motion.
TEST_P(SaveRepairInTheLessonsTest, TheGameGoesOn) {
    const auto& [edit, events] = GetParam();
    Playtest game;
    Bot bot(game, events);
    bot.PlayUntil([events] { return Bot::Progress() >= events; });
    for (const auto& [key, value] : edit.values) {
        auto& save = Engine::Service<Preferences>();
        const int* number = std::get_if<int>(&value);
        number != nullptr ? save.SetInt(key, *number) : save.SetString(key, std::get<std::string>(value));
    }
    game.Restart();
    // The mended values are not compared here, since they belong to a save made right after the
    // first battle.
    bot.PlayUntil([goal = Bot::Progress() + 1] { return Bot::Progress() >= goal; });
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

// Range leaves out its end, so the events run from 2 to 5. A case is named like
// WrongTypesAfter3Events.
INSTANTIATE_TEST_SUITE_P(Edits, SaveRepairInTheLessonsTest,
                         testing::Combine(testing::ValuesIn(Edits), testing::Range(2, 6)), [](const auto& row) {
                             return fmt::format("{}After{}Events", std::get<0>(row.param).name, std::get<1>(row.param));
                         });

} // namespace
