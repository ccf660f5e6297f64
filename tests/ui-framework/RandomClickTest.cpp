#include "engine/content/ObjectTemplate.h"
#include "engine/scene/SceneManager.h"
#include "support/WorldTest.h"
#include "ui-framework/testing/UITestVisual.h"

#include <set>

namespace {

using namespace Orrelin::UI::Testing;

// Lets the random-click tester loose on the real screens, where any error in the log is a failure.
class RandomClickTest : public WorldTest {
protected:
    static void FenceOff(std::string_view scene, std::string_view name) {
        for (auto* button :
             SceneManager::Get().Find(scene)->Root().Object().GetComponentsInChildren<Selectable>(true)) {
            if (button->Object().Name() == name) {
                button->Object().AddComponent<UITestIgnore>();
            }
        }
    }

    // Gives the names of the controls that it pressed.
    std::set<std::string> ClickAround(float seconds) {
        const Ref<UITestRunner> runner = Content::Get()
                                             .LoadTemplate("debug/random-click-tester")
                                             .Instantiate(SceneManager::Get().Persistent().Root())
                                             .GetComponent<UITestRunner>();
        std::set<std::string> pressed;
        Subscription commands;
        const Subscription joining = runner->onEventSystemChanged.Subscribe([&] {
            commands = runner->Events()->onCommand.Subscribe([&](const UITestInputType& input, ETestEvents) {
                if (input.Target() != nullptr) {
                    pressed.insert(input.Target()->Object().Name());
                }
            });
        });
        bool marked = false;
        for (const double end = game->SecondsPlayed() + seconds; game->SecondsPlayed() < end; game->Wait(0.25F)) {
            // It stops in a frame between two scenes.
            runner->Play();
            marked = marked || !runner->Object().GetComponentsInChildren<UITestVisualItem>().empty();
        }
        runner->Stop();
        EXPECT_TRUE(marked);
        return pressed;
    }
};

TEST_F(RandomClickTest, TheVillageTakesAnyClick) {
    OpenVillage({.amounts = {{"Castle", 3}, {"Gold", 900}, {"Wood", 900}, {"Stone", 900}}});
    // Left alone, the tester would soon set off for a battle.
    FenceOff("Meta", "QuestButton");
    EXPECT_GT(ClickAround(180).size(), 8);
}

TEST_F(RandomClickTest, TheFirstBattleIsWonByClickingAnywhere) {
    OpenVillage();
    const int& victories = Count<EventVictorySignal>();
    SetOff(0);
    // The tester holds its presses on the game clock, so it would never get out of the pause menu.
    FenceOff("World", "Menu Button");
    ClickAround(120);
    EXPECT_GT(victories, 0);
}

} // namespace
