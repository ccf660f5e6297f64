#pragma once

#include "engine/content/Content.h"
#include "foundation/data/dice/DiceFaces.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <map>

// Starts the real game in the village, with the tutorial done. An error in the log fails the test.
class VillageTest : public testing::Test {
public:
    struct Die {
        DiceType type;
        int value;
    };

    // What the save holds at the start. Amounts go by the item's name: {{"LumberMill", 2}, {"Gold", 50}}.
    struct Save {
        std::map<std::string, int> amounts;
        std::vector<Die> dice;
    };

    ~VillageTest() override;

    // Replaces one of the game's content files, before the game is started.
    void WriteContent(const std::string& path, const std::string& text) { folder.Write("content/" + path, text); }

    // Returns once the dice have settled.
    void OpenVillage(const Save& save = {}, LaunchOptions options = {});
    // Waits for that after a restart.
    void AwaitVillage();

    template <class T>
    static T& Asset(const std::string& id) {
        return Content::Get().Load<T>(id);
    }
    static int Amount(const std::string& itemId);
    static bool Shows(std::string_view target) { return Playtest::Locate(target).has_value(); }

    // Each event recorded so far, as its name and its parameters: unlockSpell {"spellName":"Cleave"}.
    std::vector<std::string> AnalyticsEvents() const;

private:
    TemporaryFolder folder;

protected:
    std::optional<Playtest> game;
};
