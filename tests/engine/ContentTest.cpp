/*
 * Feeds small YAML texts to the content system and checks the objects, assets and faults that
 * result. Cook and Recipe are made up for this: their Describe methods tie YAML keys to fields,
 * covering plain values, flags, assets, references to objects and templates. Most tests add files
 * in memory and spawn or check them; those that need real files write them to a temporary folder.
 * Faults are read back through TakeErrors or as the result of Check, and the last tests look at
 * where transforms end up.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/RectTransform.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

#include <fstream>
#include <sstream>
#include <thread>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The values are single bits, so a YAML list combines them: [Cross, Loud] is 2 + 4 = 6.
enum class Mood { Calm = 1, Cross = 2, Loud = 4 };

struct Recipe : DataAsset {
    void Describe(Fields& fields) override {
        fields.Required("servings", servings);
        fields.Optional("side", side);
    }
    // Runs apart from parsing: a recipe with 0 servings reads without a fault and is only turned
    // down here.
    void OnValidate(Validation& validation) override { validation.Check(servings > 0, "feeds nobody"); }

    int servings = 0;
    Recipe* side = nullptr;
};

struct Cook : Component {
    void Describe(Fields& fields) override {
        fields.Optional("title", title);
        fields.Optional("age", age);
        fields.Optional("mood", mood);
        fields.Optional("recipe", recipe);
        fields.Optional("boss", boss);
        fields.Optional("apprentice", apprentice);
    }

    std::string title;
    int age = 0;
    Mood mood = Mood::Calm;
    Recipe* recipe = nullptr;
    Ref<Cook> boss;
    Template<Cook> apprentice;
};

class ContentTest : public EngineTest {
protected:
    ContentTest() { AddTypes<Cook, Recipe>(); }
};

TEST_F(ContentTest, TemplatesNestAndTakeParametersAndOverrides) {
    AddFile("templates/cook.yaml", R"(
        params: {rank: cook, age: 20}
        Cook: {title: "the $rank", age: $age, mood: [Cross, Loud]}
        children: [{name: Hat, Cook: {}, children: [{name: Pin, Cook: {age: 1, title: pin}}]}])");
    // Chef sets `rank` through `with`, replaces the template's age of 20 in its own Cook block,
    // and reaches down to Pin through `overrides`. Help keeps the defaults. Its child Hat has the
    // name of one in the template and so changes that one, where `~` removes the Cook, while Mop
    // is new; that makes two children, not three.
    SceneObject& kitchen = Spawn(R"(
        children:
          - {name: Chef, template: cook, with: {rank: chef}, Cook: {age: 50}, overrides: {Hat/Pin: {Cook: {age: 2}}}}
          - {name: Help, template: cook, Cook: {boss: Chef}, children: [{name: Hat, Cook: ~}, {name: Mop}]})");

    const Cook& chef = Get<Cook>(kitchen, "Chef");
    EXPECT_EQ(chef.title, "the chef");
    EXPECT_EQ(chef.age, 50);
    EXPECT_EQ(static_cast<int>(chef.mood), 6);
    EXPECT_EQ(Get<Cook>(kitchen, "Chef/Hat/Pin").age, 2);
    // An override changes only the fields it names, so the title from the template remains.
    EXPECT_EQ(Get<Cook>(kitchen, "Chef/Hat/Pin").title, "pin");

    const Cook& help = Get<Cook>(kitchen, "Help");
    EXPECT_EQ(help.age, 20);
    EXPECT_EQ(help.boss.Get(), &chef);
    EXPECT_EQ(help.GetTransform().Children().size(), 2U);
    EXPECT_EQ(Get<Transform>(kitchen, "Help/Hat").GetComponent<Cook>(), nullptr);
}

TEST_F(ContentTest, AssetsAreSharedMayFormCyclesAndMayBeWrittenInPlace) {
    AddFile("data/menu.yaml", R"(
        soup: {type: Recipe, servings: 4, side: menu/bread}
        bread: {type: Recipe, servings: 8, side: menu/soup})");
    // The recipe written in place needs no `type`, as the field already says what it is. Its side
    // must be the very object that Load returns, not a copy, and soup and bread must be able to
    // point at each other.
    const Cook& cook = Spawn<Cook>("Cook: {recipe: {servings: 1, side: menu/soup}}");
    auto& soup = Content::Get().Load<Recipe>("menu/soup");
    EXPECT_EQ(cook.recipe->side, &soup);
    EXPECT_EQ(soup.side->side, &soup);
    EXPECT_EQ(soup.AssetName(), "soup");
}

TEST_F(ContentTest, EachFaultNamesItsFileLineAndObject) {
    AddFile("templates/plain.yaml", "name: Plain");
    AddFile("templates/loop.yaml", "children: [{template: loop}]");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Cook: {age: old}", ":2: Top: age: expected a whole number, found 'old'"},
        {"Cook: {aeg: 3}", ":2: Top: aeg: there is no such field"},
        {"Cock: {}", ":2: Top: Cock: there is no such component type"},
        {"Cook: {mood: Sad}", "expected one of Calm Cross Loud"},
        {"Cook: {recipe: menu/air}", "there is no asset 'menu/air'"},
        {"Cook: {recipe: {}}", "'servings' is required"},
        {"Cook: {boss: Nobody}", "there is no object 'Nobody'"},
        {"Cook: {boss: A}\nchildren: [{name: A}]", "expected something of type Cook"},
        {"Cook: {boss: A}\nchildren: [{name: A}, {name: A}]", "could mean Top/A or Top/A"},
        {"Cook: {apprentice: plain}", "a template whose top object has a Cook"},
        {"UILine: {points: [[0, 0], ~]}", "points: entry 2 is empty"},
        {"template: loop", "contains itself"},
        {"template: plain\nwith: {size: 3}", "has no parameter 'size'"},
        {"name: Again", ":2: 'name' is given twice"},
        {"scale: [1, 2", "end of sequence flow not found"},
    };
    for (const auto& [yaml, fault] : cases) {
        EXPECT_THROW(Spawn("name: Top\n" + yaml), std::runtime_error) << yaml;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(fault))) << yaml;
    }
    // A spawn that fails must leave no half-built objects in the scene.
    EXPECT_TRUE(Project().Root().Children().empty());
}

TEST_F(ContentTest, CheckListsEveryFaultAndRunsValidation) {
    TypeRegistry types;
    types.Add<Cook, Recipe>();
    const auto check = [&](const std::string& recipes, const std::string& cook) {
        // No folders are given, so the content consists of just the three files added below, and a
        // new Content for each call keeps one check from seeing the files of another.
        Content& content = Engine::Provide(std::make_shared<Content>(std::vector<std::filesystem::path>(), types));
        content.AddFile("project.yaml", "firstScene: Kitchen");
        content.AddFile("scenes/Kitchen.yaml", "objects: [{name: Chef, Cook: " + cook + "}]");
        content.AddFile("data/menu.yaml", recipes);
        return content.Check();
    };
    EXPECT_THAT(check("soup: {type: Recipe, servings: 1}", "{}"), testing::IsEmpty());
    EXPECT_THAT(check("soup: {type: Recipe, servings: 0}", "{}"),
                ElementsAre("data/menu.yaml:1: menu/soup: feeds nobody"));
    // The unknown type, the age that is no number and the missing boss are all listed: a fault
    // does not end the check.
    EXPECT_EQ(check("soup: {type: Stew}", "{age: x, boss: y}").size(), 3U);
    TakeErrors();
}

// However far ahead the other thread is, a file reads the same, a fault in it is reported when it is read, and a file
// in memory wins.
TEST_F(ContentTest, FilesParsedAheadReadAsOthers) {
    const TemporaryFolder folder;
    folder.Write("scenes/Kitchen.yaml", "objects: []");
    folder.Write("templates/a/soup.yaml", "{x: 1}");
    folder.Write("templates/burnt.yaml", "{x: [");
    folder.Write("templates/shown.yaml", "x: disk");
    for (int attempt = 0; attempt < 20; ++attempt) {
        Content content({folder.Path()}, {});
        content.AddFile("templates/shown.yaml", "x: memory");
        content.ParseAhead();
        // Even attempts read at once, while parsing may still be under way; odd ones give the
        // other thread time to get ahead. Both must come out the same.
        if (attempt % 2 == 1) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(content.ReadFile("templates/shown.yaml")->Find("x")->text, "memory");
        EXPECT_EQ(content.ReadFile("templates/burnt.yaml"), nullptr);
        // The broken file counts only now that it is read, though it may have been parsed long
        // before. A file that does not exist also reads as null, but adds no fault, so the count
        // is still 1 further down.
        EXPECT_EQ(content.FaultCount(), 1);
        EXPECT_EQ(content.ReadFile("templates/a/soup.yaml")->Find("x")->text, "1");
        EXPECT_TRUE(content.ReadFile("scenes/Kitchen.yaml")->Find("objects")->IsList());
        EXPECT_EQ(content.ReadFile("templates/none.yaml"), nullptr);
        EXPECT_EQ(content.FaultCount(), 1);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("burnt.yaml:1")));
    }
}

TEST_F(ContentTest, TheFullCheckPlaysEverySoundThrough) {
    const std::filesystem::path sources = QUARNEL_SOURCE_DIR;
    const auto bytes = [](const std::filesystem::path& path) {
        return (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
    };
    const std::string sound = bytes(sources / "content/audio/effects/click.ogg");
    const TemporaryFolder folder;
    folder.Write("audio/sound.ogg", sound);
    folder.Write("audio/no-sound.ogg", "Dear diary, today I became a sound file.");
    // Its pages in the middle are damaged, while the start and the length read as usual.
    folder.Write("audio/damaged.ogg", bytes(sources / "tests/engine/audio/damaged.ogg"));
    TypeRegistry types;
    types.Add<AudioSource>();
    // Checks a scene with one object whose AudioSource names the clip, without folder or
    // extension. The set of faults is copied to a vector so that ElementsAre can match it in
    // order.
    const auto check = [&](const std::string& clip, bool inFull) {
        Content& content = Engine::Provide(std::make_shared<Content>(std::vector{folder.Path()}, types));
        content.AddFile("project.yaml", "firstScene: Hall");
        content.AddFile("scenes/Hall.yaml", "objects: [{name: Bell, AudioSource: {clip: " + clip + "}}]");
        const std::set<std::string> faults = content.Check(inFull);
        return std::vector(faults.begin(), faults.end());
    };
    EXPECT_THAT(check("sound", true), testing::IsEmpty());
    EXPECT_THAT(check("missing", true),
                ElementsAre("scenes/Hall.yaml:1: Bell: clip: expected a clip in audio/, found 'missing'"));
    EXPECT_THAT(check("no-sound", true), ElementsAre(testing::AllOf(HasSubstr("scenes/Hall.yaml:1: Bell: clip: "),
                                                                    HasSubstr("no-sound.ogg cannot be played"))));
    // Opening this file is not enough to find the fault; the full check has to decode it to the
    // end.
    EXPECT_THAT(check("damaged", true), ElementsAre(testing::AllOf(HasSubstr("scenes/Hall.yaml:1: Bell: clip: "),
                                                                   HasSubstr("damaged.ogg is damaged: only"))));
    EXPECT_THAT(check("damaged", false), testing::IsEmpty()) << "the check at every start opens no sound";
    TakeErrors();
}

TEST_F(ContentTest, RectsFollowTheirParent) {
    SceneObject& panel = Spawn(R"(
        rect: {size: [400, 200]}
        children:
          - {name: Corner, rect: {anchor: top-right, pos: [-10, -20], size: 50}}
          - {name: Inside, rect: {anchor: stretch, inset: [10, 20, 30, 40]}})");
    // The size changes after the children exist, so they must follow. The panel now spans -300 to
    // 300 and -100 to 100. Corner's top right lies at (300 - 10, 100 - 20) = (290, 80). The insets
    // count from left, top, right and bottom, which puts Inside between (-300 + 10, -100 + 40) and
    // (300 - 30, 100 - 20).
    panel.GetRectTransform().SetSizeDelta({600, 200});

    EXPECT_EQ(Get<RectTransform>(panel, "Corner").WorldCorners()[2], Vec3(290, 80, 0));
    const auto inside = Get<RectTransform>(panel, "Inside").WorldCorners();
    EXPECT_EQ(inside[0], Vec3(-290, -60, 0));
    EXPECT_EQ(inside[2], Vec3(270, 80, 0));
}

TEST_F(ContentTest, ReparentingCanKeepTheWorldPlacement) {
    SceneObject& top = Spawn(R"(children: [
        {name: Turned, position: [1, 2, 3], rotation: [30, 90, 10], scale: 2}, {name: Thing, position: [5, 0, 0]}])");
    auto& thing = Get<Transform>(top, "Thing");
    // With true, the local values must be worked out anew to cancel the parent's move, turn and
    // scale of 2. The small tolerances allow for rounding on the way there and back.
    thing.SetParent(Get<Transform>(top, "Turned"), true);
    EXPECT_LT(glm::distance(thing.Position(), Vec3(5, 0, 0)), 1e-4F);
    EXPECT_LT(glm::distance(thing.Forward(), Math::Forward), 1e-4F);
    EXPECT_LT(glm::distance(Math::EulerAngles(thing.Parent()->Rotation()), Vec3(30, 90, 10)), 1e-3F);
}

} // namespace
