/*
 * Prepares a save and a content folder on disk, starts the game on them and waits for the village
 * to come up. OpenVillage writes both below the test's temporary folder before it creates the
 * Playtest, then AwaitVillage blocks until the Meta scene is there. The destructor checks the
 * game's error log at the end.
 */
#include "support/VillageTest.h"

#include "engine/core/Engine.h"
#include "engine/preferences/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "foundation/data/inventory/PlayerInventoryItemObject.h"
#include "foundation/data/progress/TutorialState.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

using Json = nlohmann::ordered_json;

constexpr int ToolFaces = 101;
constexpr int GoldFaces = 102;

void WriteSave(const std::filesystem::path& saveDir, const VillageTest::Save& save) {
    std::filesystem::create_directories(saveDir);
    // Both locals are gone when this function returns, before OpenVillage creates the game.
    const Engine engine;
    Preferences preferences(saveDir);
    preferences.SetInt("TutorialState", static_cast<int>(ETutorialStep::All));
    for (const auto& [name, amount] : save.amounts) {
        preferences.SetInt(name, amount);
    }
    Json dice = Json::array();
    for (const auto [type, value] : save.dice) {
        dice.push_back({{"diceType", static_cast<int>(type)},
                        {"value", value},
                        {"diceFaces", {{"instanceID", type == DiceType::Gold ? GoldFaces : ToolFaces}}}});
    }
    // The dice go in as one string of JSON, with an Items array even when the save has none.
    preferences.SetString("VillageDice", Json{{"Items", dice}}.dump());
    preferences.Save();
}

std::string ProjectThatStartsInTheVillage() {
    std::ifstream file(QUARNEL_SOURCE_DIR "/content/project.yaml");
    std::string project;
    for (std::string line; std::getline(file, line);) {
        // Swaps that one line and copies the others, so the project otherwise matches the one in
        // the source folder.
        project += (line.starts_with("firstScene:") ? "firstScene: Meta" : line) + '\n';
    }
    return project;
}

} // namespace

VillageTest::~VillageTest() {
    if (game) {
        EXPECT_THAT(game->Errors(), testing::IsEmpty());
    }
}

void VillageTest::OpenVillage(const Save& save, LaunchOptions options) {
    options.saveDir = folder.Path() / "save";
    WriteSave(options.saveDir, save);
    // WriteContent puts its files in this same folder, which is listed ahead of the game's own
    // content.
    options.content.push_back(folder.Write("content/project.yaml", ProjectThatStartsInTheVillage()).parent_path());
    options.content.emplace_back(QUARNEL_SOURCE_DIR "/content");
    game.emplace(std::move(options));
    AwaitVillage();
}

void VillageTest::AwaitVillage() {
    // A failed assertion leaves this function but not its caller.
    ASSERT_TRUE(game->WaitUntil([] { return SceneManager::Get().Find("Meta") != nullptr; }));
    game->WaitUntil([] { return Amount("items/ToolDice") + Amount("items/GoldDice") == 0; });
    game->Wait(1.5F);
}

int VillageTest::Amount(const std::string& itemId) {
    return Asset<PlayerInventoryItemObject>(itemId).Amount();
}

std::vector<std::string> VillageTest::AnalyticsEvents() const {
    std::istringstream lines(folder.Read("save/analytics.jsonl"));
    std::vector<std::string> events;
    for (std::string line; std::getline(lines, line);) {
        const Json event = Json::parse(line);
        events.push_back(event["event"].get<std::string>() + ' ' + event["parameters"].dump());
    }
    return events;
}
