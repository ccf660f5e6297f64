#include "battle/presentation/form/TurnObject.h"
#include "battle/presentation/pages/PowerBar.h"
#include "battle/presentation/queue/AbilityWidgets.h"
#include "battle/presentation/texts/InventoryLabels.h"
#include "battle/rules/characters/HealthHandler.h"
#include "battle/rules/characters/PlayerCharacter.h"
#include "foundation/data/inventory/PlayerInventoryItemObject.h"
#include "support/WorldTest.h"

namespace {

// Runs the widgets that the battle screen leaves out, on a canvas over the world scene.
class SmallWidgetsTest : public WorldTest {
protected:
    void Open(std::string_view children) {
        WriteContent(
            "templates/fixture.yaml",
            fmt::format("{{name: Fixture, rect: stretch, Canvas: {{sortOrder: 100}}, children: [{}]}}", children));
        OpenRoad({"{type: VillageEvent, diceAbility: abilities/hero-die, manaItem: items/StartingMana}"});
        SetOff(0);
        fixture = &Content::Get().LoadTemplate("fixture").Instantiate(SceneManager::Get().Find("World")->Root());
        game->Wait(0.1F);
    }

    template <class T>
    T& At(std::string_view path) const {
        return *Ref<T>(Ref<Transform>(fixture->GetTransform().Find(path))->GetComponent<T>());
    }

    Ref<SceneObject> fixture;
};

TEST_F(SmallWidgetsTest, TheTurnBannerIsHeldOnceItHasArrivedAndLastsUntilItHasGone) {
    Open(R"({name: Banner, TurnObject: {turnText: Text, settingsVisible: ui-transitions/together,
                                        settingsInvisible: ui-transitions/together},
             children: [{name: Fade, template: ui/transition, children: [{name: Text, RichText: {}}]}]})");
    auto& banner = At<UI::Forms::TurnObject>("Banner");
    const TaskHandle announcement = banner.Start(banner.SetTurn("Goblin", 1));
    game->Wait(1.05F);
    EXPECT_TRUE(Shows("\"Goblin turn\""));
    ASSERT_TRUE(game->WaitUntil([&] { return !announcement.IsRunning(); }, 1));
    EXPECT_FALSE(banner.IsVisible());
}

TEST_F(SmallWidgetsTest, ATapBesideTheSideBarShutsIt) {
    Open(R"({name: Drawer, ItemSideBar: {backgroundButton: Beside, visibleOnStart: true}, children: [
               {name: Beside, HitArea: {}, Button: {}},
               {name: Divider, RichText: {}, AbilityQueueDividerUI: {txf: .}}]})");
    At<UI::Core::Abilities::AbilityQueueDividerUI>("Drawer/Divider").SetText("Potions");
    game->WaitFor("\"Potions\"");
    game->Tap("Drawer/Beside");
    game->Wait(0.5F);
    EXPECT_FALSE(Shows("\"Potions\""));
}

TEST_F(SmallWidgetsTest, TheHerosStatusFollowsTheHealthWithoutLeavingItsPlace) {
    Open("{name: Plate, template: battle/health-plate, UIHeroStatus: {healthUI: .}}");
    const Vec3 place = At<Label>("Plate/Plate/Bar/Amount").GetTransform().Position();
    HealthHandler& health = Service<PlayerCharacter>().HealthHandler();
    health.SetHealth({.Difference = -3});
    game->Wait(1);
    const Label& amount = At<Label>("Plate/Plate/Bar/Amount");
    EXPECT_EQ(amount.Text(), std::to_string(health.MaxHealth() - 3));
    EXPECT_NEAR(glm::distance(amount.GetTransform().Position(), place), 0, 0.01F);
}

TEST_F(SmallWidgetsTest, InventoryLabelsFollowTheirFirstItemAndHideAtZeroOnceItHasChanged) {
    Open(R"({name: Counter, Label: {}, PlayerInventoryCounter: {itemObject: items/StartingMana, textField: .}},
            {name: Item, children: [{name: Amount, RichText: {}}, {name: Name, RichText: {}}, {name: Icon, Image: {}}],
             UIInventoryItem: {inventoryItemObject: items/StartingMana, hideWhenZero: true, amountTxf: Amount,
                               displayNameTxf: Name, iconImg: Icon}})");
    auto& item = At<UI::Core::Inventory::UIInventoryItem>("Item");
    item.Set(&Asset<PlayerInventoryItemObject>("items/Gold"), false);
    EXPECT_TRUE(item.Object().ActiveSelf());
    for (const int amount : {2, 0, 1}) {
        Asset<PlayerInventoryItemObject>("items/StartingMana").SetAmount(amount);
        EXPECT_EQ(At<Label>("Counter").Text(), std::to_string(amount));
        EXPECT_EQ(At<Label>("Item/Amount").Text(), std::to_string(amount));
        EXPECT_EQ(item.Object().ActiveSelf(), amount > 0);
    }

    item.SetCustomReward(7, "", Color(), nullptr);
    EXPECT_EQ(At<Label>("Item/Amount").Text(), "+7");
    EXPECT_FALSE(Shows("Fixture/Item/Name") || Shows("Fixture/Item/Icon"));

    item.Set(RolledLoot(&Asset<PlayerInventoryItemObject>("items/Gold"), 3));
    EXPECT_EQ(At<Label>("Item/Amount").Text(), "+3");
    EXPECT_EQ(At<Label>("Item/Name").Text(), "+Gold");
    EXPECT_TRUE(Shows("Fixture/Item/Icon"));
}

} // namespace
