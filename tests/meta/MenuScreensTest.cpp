/*
 * Tests the chapter album, the main menu and the order of a talent list. The fixture adds a bare
 * World scene, LoadVillage wraps the screen under test in a Meta scene and loads it, and
 * ExpectToSetOff presses a button and waits for World to take Meta's place. Buttons are raised
 * directly, without pointer input, and screens are shown again with SetVisibility when they have
 * to take in changed data.
 */
#include "engine/scene/SceneManager.h"
#include "foundation/data/inventory/ScriptableInventoryDataFetcher.h"
#include "foundation/data/progress/Talents.h"
#include "meta/screens/UIChapterPageAlbum.h"
#include "meta/screens/UIMainMenuForm.h"
#include "support/EngineTest.h"
#include "world/map/Chapter.h"

namespace {

class MenuScreensTest : public EngineTest {
public:
    MenuScreensTest() {
        Content::Get().Load<ScriptableInventoryDataFetcher>("stores/project").InitializeDataFetcher();
        // One plain object is enough, as World is here just to be switched to.
        AddFile("scenes/World.yaml", "objects: [{name: Arena}]");
    }

    // The text must be a single YAML object in flow style, because it is set between the brackets
    // of a list. The frames give a screen with visibleOnStart time to open.
    SceneObject& LoadVillage(const std::string& screen) {
        AddFile("scenes/Meta.yaml", "objects: [" + screen + "]");
        // The reference belongs to the loaded scene and is of no use once Meta has been unloaded,
        // so a test calls ExpectToSetOff last.
        SceneObject& top = LoadScene("Meta").Root().Children().front()->Object();
        RunFrames(5);
        return top;
    }

    void ExpectToSetOff(const Button& button) {
        button.onClick.Raise();
        // Waiting for Meta to go, and not for World to come, means that World is looked for when
        // the change has run its course.
        EXPECT_TRUE(RunUntil([] { return SceneManager::Get().Find("Meta") == nullptr; }));
        EXPECT_NE(SceneManager::Get().Find("World"), nullptr);
    }
};

TEST_F(MenuScreensTest, TheAlbumOpensAtTheCurrentChapterAndTurningAPageChoosesAnother) {
    auto& chapters = Content::Get().Load<ChapterCollection>("chapters/all");
    // The index counts from 0 and the label from 1, so index 1 opens Marsh under the text "Chapter
    // 2".
    chapters.SetIndex(1);
    // The chapter parameter defaults to Forest, which is why the first page of the album below
    // passes none, while the other two name theirs.
    AddFile("templates/page.yaml", R"(
params: {chapter: Forest}
name: $chapter
UIChapterPage: {chapter: chapters/$chapter, buttonPlay: Play, textChapterNumber: Number, textChapterName: Name,
                textChapterDescription: Story, imageChapterThumb: Thumb}
rect: stretch
children:
  - {name: Play, Button: {}}
  - {name: Thumb, Image: {}}
  - {name: Number, Label: {style: text/body}}
  - {name: Name, Label: {style: text/body}}
  - {name: Story, Label: {style: text/body}}
)");
    SceneObject& album = LoadVillage(R"({name: Album, rect: stretch, Canvas: {},
        UIChapterPageAlbum: {visibleOnStart: true, chapterCollection: chapters/all, buttonLeft: Left, buttonRight: Right,
                             pages: [Forest, Marsh, Keep]},
        children: [{name: Left, Button: {}}, {name: Right, Button: {}}, {template: page},
                   {template: page, with: {chapter: Marsh}}, {template: page, with: {chapter: Keep}}]})");
    EXPECT_TRUE(Get<Transform>(album, "Marsh").Object().ActiveSelf());
    EXPECT_EQ(Get<Label>(album, "Marsh/Number").Text(), "Chapter 2");

    Get<Button>(album, "Right").onClick.Raise();
    RunFrames(5);
    // Turning the page writes the choice back to the collection. Index 2 is the last of three
    // pages, so there is nothing further to the right and that button hides.
    EXPECT_EQ(chapters.Index(), 2);
    EXPECT_FALSE(Get<Button>(album, "Right").Object().ActiveSelf());

    // The index is changed behind the album's back, and showing the album again has to bring it to
    // that chapter. At 0 it is the left button that hides.
    chapters.SetIndex(0);
    Get<UI::Meta::UIChapterPageAlbum>(album, ".").SetVisibility(true, true);
    RunFrames(5);
    EXPECT_TRUE(Get<Transform>(album, "Forest").Object().ActiveSelf());
    EXPECT_FALSE(Get<Button>(album, "Left").Object().ActiveSelf());
    ExpectToSetOff(Get<Button>(album, "Forest/Play"));
}

TEST_F(MenuScreensTest, TheMainMenuPointsAtATalentThatCanBePaidFor) {
    SceneObject& menu = LoadVillage(R"({name: Menu, rect: stretch, Canvas: {},
        UIMainMenuForm: {visibleOnStart: true, talentButtonReminder: Reminder, talentButtonHand: Hand,
                         talentTierDataCollection: {talentTierIndex: items/HeroIndex, talentTiers: [
                             {talentData: {type: StatTalentData}, currency: items/Stone, cost: 5}]}},
        children: [{name: Reminder}, {name: Hand},
                   {name: Page, UIMainMenuPage: {visibleOnStart: true, playButton: .}, Button: {}}]})");
    // The talent costs 5: with 4 stones it is one short, and with 5 the price is met exactly,
    // which must already be enough.
    for (const int stone : {4, 5}) {
        Content::Get().Load<PlayerInventoryItemObject>("items/Stone").SetAmount(stone);
        // Shown anew after each change of the amount, so the reminder and the hand are judged by
        // the current stock.
        Get<UI::Meta::UIMainMenuForm>(menu, ".").SetVisibility(true, true);
        EXPECT_EQ(Get<Transform>(menu, "Reminder").Object().ActiveSelf(), stone == 5);
        EXPECT_EQ(Get<Transform>(menu, "Hand").Object().ActiveSelf(), stone == 5);
    }
    ExpectToSetOff(Get<Button>(menu, "Page"));
}

using TalentListTest = EngineTest;

// The file defines a before b, but the collection lists b first, and that order must win. The
// comparison is by address, so the entries have to be the very objects that Load returns.
TEST_F(TalentListTest, KeepsItsTalentsInTheAuthoredOrder) {
    AddFile("data/gifts.yaml", "{a: {type: StatTalentData}, b: {type: StatTalentData}, "
                               "all: {type: TalentDataCollection, talents: [gifts/b, gifts/a]}}");
    Content& content = Content::Get();
    EXPECT_THAT(
        content.Load<Data::TalentDataCollection>("gifts/all").Talents(),
        testing::ElementsAre(&content.Load<Data::TalentData>("gifts/b"), &content.Load<Data::TalentData>("gifts/a")));
}

} // namespace
