/*
 * Tests small interface widgets in a running world, apart from the screens that would normally
 * hold them. Each test describes its widgets in YAML, which Open puts on a canvas of their own
 * after setting off on a road with one village event. The test then finds the widgets by path,
 * changes the state they follow or taps them, lets game time pass, and checks text, position or
 * visibility. Time has to pass between a change and its check wherever the widget reacts by a
 * transition or in its frame update.
 */
#include "battle/presentation/FollowTargetUI.h"
#include "battle/presentation/form/TurnObject.h"
#include "battle/presentation/pages/PowerBar.h"
#include "battle/presentation/queue/AbilityWidgets.h"
#include "battle/presentation/texts/InventoryLabels.h"
#include "battle/rules/characters/HealthHandler.h"
#include "battle/rules/characters/PlayerCharacter.h"
#include "foundation/data/inventory/PlayerInventoryItemObject.h"
#include "foundation/services/cameras/CameraFacade.h"
#include "support/WorldTest.h"

namespace {

// Runs the widgets that the battle screen leaves out, on a canvas over the world scene.
class SmallWidgetsTest : public WorldTest {
protected:
    // Must run first in a test, since it sets the fixture that At searches. The children are
    // pasted in as a format argument, so their own braces stay single, while those of the
    // surrounding template are doubled for fmt.
    void Open(std::string_view children) {
        WriteContent(
            "templates/fixture.yaml",
            fmt::format("{{name: Fixture, rect: stretch, Canvas: {{sortOrder: 100}}, children: [{}]}}", children));
        OpenRoad({"{type: VillageEvent, diceAbility: abilities/hero-die, manaItem: items/StartingMana}"});
        SetOff(0);
        fixture = &Content::Get().LoadTemplate("fixture").Instantiate(SceneManager::Get().Find("World")->Root());
        game->Wait(0.1F);
    }

    // The path starts below the fixture, so it leaves out the name Fixture, unlike the full paths
    // given to Shows. In "Plate/Plate/Bar/Amount" the first Plate is the widget from the test and
    // the second comes from its template.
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
    // The text must still be up at this point. After that the task itself marks the end: the
    // banner may count as invisible only once the announcement has stopped running.
    game->Wait(1.05F);
    EXPECT_TRUE(Shows("\"Goblin turn\""));
    ASSERT_TRUE(game->WaitUntil([&] { return !announcement.IsRunning(); }, 1));
    EXPECT_FALSE(banner.IsVisible());
}

TEST_F(SmallWidgetsTest, ATapBesideTheSideBarShutsIt) {
    Open(R"({name: Drawer, ItemSideBar: {backgroundButton: Beside, visibleOnStart: true}, children: [
               {name: Beside, HitArea: {}, Button: {}},
               {name: Divider, RichText: {}, AbilityQueueDividerUI: {txf: .}}]})");
    // The divider lies inside the drawer, so its text serves as the sign that the bar is open, and
    // later that it is shut.
    At<UI::Core::Abilities::AbilityQueueDividerUI>("Drawer/Divider").SetText("Potions");
    game->WaitFor("\"Potions\"");
    game->Tap("Drawer/Beside");
    game->Wait(0.5F);
    EXPECT_FALSE(Shows("\"Potions\""));
}

TEST_F(SmallWidgetsTest, TheHerosStatusFollowsTheHealthWithoutLeavingItsPlace) {
    Open("{name: Plate, template: battle/health-plate, UIHeroStatus: {healthUI: .}}");
    // Copied before the change, so that the last check compares the label with where it stood and
    // not with itself.
    const Vec3 place = At<Label>("Plate/Plate/Bar/Amount").GetTransform().Position();
    HealthHandler& health = Service<PlayerCharacter>().HealthHandler();
    health.SetHealth({.Difference = -3});
    game->Wait(1);
    const Label& amount = At<Label>("Plate/Plate/Bar/Amount");
    // Difference is relative, so this expects the hero to have been at full health when the test
    // began.
    EXPECT_EQ(amount.Text(), std::to_string(health.MaxHealth() - 3));
    EXPECT_NEAR(glm::distance(amount.GetTransform().Position(), place), 0, 0.01F);
}

// Whatever moved, the widget is over its place again in the next frame, and it keeps to the last one when that goes.
TEST_F(SmallWidgetsTest, APinnedWidgetIsPutBackOverItsPlaceWhenEitherHasMoved) {
    Open("{name: Pin, rect: {size: 10}, FollowTargetUI: {}}");
    auto& pin = At<UI::Core::Character::FollowTargetUI>("Pin");
    const Ref<SceneObject> place = &SceneObject::Create("Place", SceneManager::Get().Find("World")->Root());
    pin.SetTarget(&place->GetTransform());
    const Camera& camera = Service<Cameras::CameraFacade>().Camera();
    // The order of the rows matters: the fourth destroys the place, and the fifth relies on its
    // being gone.
    const auto moves = {
        std::pair<const char*, std::function<void()>>{"nothing", [] {}},
        {"the place", [&] { place->GetTransform().SetPosition({1.5F, -0.5F, 0}); }},
        {"the widget", [&] { pin.GetTransform().SetPosition({3, 4, 0}); }},
        {"the place, which then goes",
         [&] {
             place->GetTransform().SetPosition({-1, 0.5F, 0});
             place->Destroy();
         }},
        {"the widget, with its place gone", [&] { pin.GetTransform().SetPosition({5, 6, 0}); }},
    };
    Vec3 last;
    for (const auto& [moved, move] : moves) {
        SCOPED_TRACE(moved);
        // Read before and after the move. If the place is already gone after it, the position from
        // before stands: the fourth move sets (-1, 0.5, 0) and destroys the place without a frame
        // in between, so the pin could only have followed it to (1.5, -0.5, 0).
        if (place) {
            last = place->GetTransform().Position();
        }
        move();
        if (place) {
            last = place->GetTransform().Position();
        }
        game->Step();
        // Only x and y are compared, as the depth that comes with the screen position does not
        // matter to the pin.
        EXPECT_LT(glm::distance(Vec2(pin.GetTransform().Position()), Vec2(camera.WorldToScreen(last))), 0.01F);
    }
}

TEST_F(SmallWidgetsTest, InventoryLabelsFollowTheirFirstItemAndHideAtZeroOnceItHasChanged) {
    Open(R"({name: Counter, Label: {}, PlayerInventoryCounter: {itemObject: items/StartingMana, textField: .}},
            {name: Item, children: [{name: Amount, RichText: {}}, {name: Name, RichText: {}}, {name: Icon, Image: {}}],
             UIInventoryItem: {inventoryItemObject: items/StartingMana, hideWhenZero: true, amountTxf: Amount,
                               displayNameTxf: Name, iconImg: Icon}})");
    auto& item = At<UI::Core::Inventory::UIInventoryItem>("Item");
    // Showing Gold does not change what the labels listen to: the loop below alters StartingMana,
    // and they must still follow that.
    item.Set(&Asset<PlayerInventoryItemObject>("items/Gold"), false);
    EXPECT_TRUE(item.Object().ActiveSelf());
    // Zero stands in the middle on purpose: the item has to hide at 0 and then, while hidden,
    // still hear the change to 1 and come back.
    for (const int amount : {2, 0, 1}) {
        Asset<PlayerInventoryItemObject>("items/StartingMana").SetAmount(amount);
        EXPECT_EQ(At<Label>("Counter").Text(), std::to_string(amount));
        EXPECT_EQ(At<Label>("Item/Amount").Text(), std::to_string(amount));
        EXPECT_EQ(item.Object().ActiveSelf(), amount > 0);
    }

    // An empty name and a null icon must hide their widgets and not leave an old name or picture
    // next to the amount.
    item.SetCustomReward(7, "", Color(), nullptr);
    EXPECT_EQ(At<Label>("Item/Amount").Text(), "+7");
    EXPECT_FALSE(Shows("Fixture/Item/Name") || Shows("Fixture/Item/Icon"));

    // Loot shown after the custom reward has to bring back the name and the icon that the reward
    // hid.
    item.Set(RolledLoot(&Asset<PlayerInventoryItemObject>("items/Gold"), 3));
    EXPECT_EQ(At<Label>("Item/Amount").Text(), "+3");
    EXPECT_EQ(At<Label>("Item/Name").Text(), "+Gold");
    EXPECT_TRUE(Shows("Fixture/Item/Icon"));
}

} // namespace
