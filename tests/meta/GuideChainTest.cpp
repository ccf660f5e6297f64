/*
 * Tests how a village visit plays its chain of guides, keeps its place in the tutorial lists and
 * takes requests for further guides. The guides append a letter each to a shared string, so the
 * order in which they ran can be read at a glance. The fixture sets up preferences in a temporary
 * folder, the inventory and the signals; Arrive then builds a new village and fires a signal at
 * it. The tests let time pass, take the notes and look at the blocker, the progress and the save
 * file.
 */
#include "engine/preferences/Preferences.h"
#include "foundation/data/inventory/PlayerInventoryItemObject.h"
#include "foundation/data/inventory/ScriptableInventoryDataFetcher.h"
#include "foundation/signals/SignalInstallers.h"
#include "meta/guides/MetaGuideHandler.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

using namespace UI::Meta;

namespace {

// Reached through the engine's services, so that guides made from YAML can all write to the same
// string without knowing the test.
struct Notes {
    std::string text;
};

// Waits a second, writes down its note, and waits another.
class NoteGuide : public ScriptableMetaGuide {
public:
    // The entry may be left out. The note then stays empty, which marks a guide that has nothing
    // to do.
    void Describe(Fields& fields) override { fields.Optional("note", note); }

    GuideChain GetLinkedGuideAction(const GuideContext& context, ETutorialStep completeStep) const override {
        // No chain is returned for such a guide, and the list has to go on to the next one: a, an
        // empty guide, b and c are expected to read "abc".
        if (note.empty()) {
            return nullptr;
        }
        // The two ones are the delays before and after the note, so a guide takes two seconds and
        // the list a, b, c takes six. The lambda holds this, so the guide must outlive the chain.
        return context.Immediate({note, 1, 1, completeStep}, [this] { Engine::Service<Notes>().text += note; });
    }

private:
    std::string note;
};

class GuideChainTest : public EngineTest {
protected:
    GuideChainTest() {
        AddTypes<NoteGuide>();
        // Provided before the data fetcher is initialised. The file save.db in this folder is what
        // a later test reads back.
        Engine::Provide(std::make_shared<Preferences>(folder.Path()));
        Content& content = Content::Get();
        content.Load<ScriptableInventoryDataFetcher>("stores/project").InitializeDataFetcher();
        Project().Bind<SignalBus>();
        Project().Bind<TutorialState>(&content.Load<PlayerInventoryItemObject>("items/TutorialState"),
                                      &content.Load<PlayerInventoryItemObject>("items/MetaTutorialStep"));
        DI::Signals::MetaSignalInstaller().InstallBindings(Project());
        // Has to follow the bindings, as it fills state and bus from them. Both are plain pointers
        // that the fixture does not own.
        Project().Inject(state, bus);
    }

    // Ends whatever the last visit was doing, as leaving the village would.
    void Arrive() {
        // There is no village on the first visit. On later ones the old village goes first and
        // frames are run, so that its handler is out of the way before the new one exists.
        if (village) {
            village->Destroy();
            RunFrames();
        }
        // The first list has no precondition, while the second waits for LockDiceTutorial. The
        // fallback guide writes a question mark, so a visit that found no list to play can be told
        // from one that played nothing.
        village = &Spawn(R"(
            MetaGuideHandler:
              tutorialTapHandler: Blocker
              fallbackGuide: [{type: NoteGuide, note: "?"}]
              tutorialCollection:
                metaTutorials:
                  - tutorialStep: FirstMetaTutorial
                    steps: [{type: NoteGuide, note: a}, {type: NoteGuide}, {type: NoteGuide, note: b}, {type: NoteGuide, note: c}]
                  - tutorialStep: SecondMetaTutorial
                    requiredCoreTutorialStep: LockDiceTutorial
                    steps: [{type: NoteGuide, note: x}, {type: NoteGuide, note: y}]
            children: [{name: Blocker, TutorialTapHandler: {}}])");
        // Fired after the spawn, so that the new handler is there to hear it.
        bus->Fire<DiceAddedToTraySignal>();
    }

    void Request(const std::string& guide) { bus->Fire(StartGuideSignal{{&Asset<ScriptableMetaGuide>(guide)}}); }
    bool IsBlocked() const { return village->GetTransform().Find("Blocker")->Object().ActiveSelf(); }
    // Empties the string as it returns it, so each call covers just what was played since the last
    // one.
    static std::string TakeNotes() { return std::exchange(Engine::Service<Notes>().text, {}); }

    TemporaryFolder folder;
    TutorialState* state = nullptr;
    SignalBus* bus = nullptr;
    Ref<SceneObject> village;
};

TEST_F(GuideChainTest, ListsRunOneAVisitAndWaitForTheirBattleLesson) {
    // Five visits in a row. The first plays the first list, the next two find the second still
    // locked and fall back, the fourth plays it once the lesson is set, and the fifth has nothing
    // left, not even the fallback.
    for (const std::string_view expected : {"abc", "?", "?", "xy", ""}) {
        if (expected == "xy") {
            state->Set(ETutorialStep::LockDiceTutorial);
        }
        Arrive();
        // The blocker must be up on arrival, before the first note is written, and must stay down
        // on a visit with nothing to play.
        EXPECT_EQ(IsBlocked(), !expected.empty());
        RunFor(10);
        EXPECT_EQ(TakeNotes(), expected);
        EXPECT_FALSE(IsBlocked());
        // The index counts steps within a list, so it is back at 0 after each visit that ran to
        // its end.
        EXPECT_EQ(state->MetaTutorialStep(), 0);
    }
}

TEST_F(GuideChainTest, AStepThatIsPassedThroughNeverReachesTheDisk) {
    // What a kill would find at each change of the index. The list's second guide has nothing to do, so the index
    // passes 1 on its way to 2 within one step.
    std::vector<int> found;
    const Subscription watching =
        Content::Get().Load<PlayerInventoryItemObject>("items/MetaTutorialStep").onAmountUpdated.Subscribe([&] {
            // Reading the file inside the callback shows what is on disk at that very change, not
            // what the game holds in memory.
            const StoredValues values = SaveFile(folder.Path() / "save.db", SaveFile::Access::ReadWrite).Read();
            const auto stored = values.find("MetaTutorialStep");
            // The entry is missing until the index is first written, which counts as 0.
            found.push_back(stored != values.end() ? std::get<int>(stored->second) : 0);
        });
    Arrive();
    RunFor(10);
    EXPECT_EQ(TakeNotes(), "abc");
    // Without this, the next check would also pass if the callback had never run.
    EXPECT_THAT(found, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(found, testing::Not(testing::Contains(1)));
}

TEST_F(GuideChainTest, InterruptedListResumesAndNeverCostsTheNextOneAStep) {
    state->Set(ETutorialStep::LockDiceTutorial);
    // A guide that was cut off before its closing delay had passed is played again, unless it ended its list.
    for (const auto& [leaveAfter, expected] :
         {std::pair{0.5F, "abcxy"}, {1.5F, "aabcxy"}, {2.5F, "abcxy"}, {4.5F, "abcxy"}, {5.5F, "abcxy"}}) {
        // Takes back the finished lists so that each case starts again at a. LockDiceTutorial
        // stays set, so the second list can follow the first.
        state->Unset(ETutorialStep::Meta);
        Arrive();
        RunFor(leaveAfter);
        // One visit to finish the interrupted list and one for whatever comes next.
        for (int visit = 0; visit < 2; ++visit) {
            Arrive();
            RunFor(10);
        }
        EXPECT_EQ(TakeNotes(), expected) << leaveAfter;
    }
}

TEST_F(GuideChainTest, RequestedGuideRunsBehindTheBlockerWheneverTheRunningChainCloses) {
    // Three guides of two seconds each, at 60 frames a second. The loop asks from three frames
    // before that point to three frames after it, so the request meets a chain that is running,
    // closing or closed.
    constexpr int ClosingFrame = 6 * 60;
    for (int frame = ClosingFrame - 3; frame <= ClosingFrame + 3; ++frame) {
        state->Unset(ETutorialStep::Meta);
        Arrive();
        RunFrames(frame);
        Request("{type: NoteGuide, note: '!'}");
        // The requested guide writes one second after it starts and closes after two. At 1.5
        // seconds the note must be there with the blocker still up, and at 2.5 the blocker must be
        // down; the half seconds leave room for the few frames that the old chain may still need.
        RunFor(1.5F);
        EXPECT_EQ(TakeNotes(), "abc!") << frame;
        EXPECT_TRUE(IsBlocked()) << frame;
        RunFor(1);
        EXPECT_FALSE(IsBlocked()) << frame;
    }
}

TEST_F(GuideChainTest, ConditionalGuideNeedsEveryComparisonToHold) {
    // Keeps the village's own lists from playing, so that the notes come from the requested guides
    // alone.
    state->Set(ETutorialStep::Meta);
    Arrive();
    // The castle stands at level 1.
    for (const auto& [terms, runs] : {std::pair{"comparison: Above, level: 0", true},
                                      {"comparison: Above, level: 1", false},
                                      {"comparison: Below, level: 2", true},
                                      {"comparison: Equals, level: 1", true},
                                      {"comparison: [Above, Equals], level: 1", false},
                                      {"level: 9", true}}) {
        // Doubled braces are fmt's way to write single ones, and the one plain pair takes the
        // terms. Level 1 equals 1 but is not above 1, so the pair of comparisons fails as a whole,
        // while level 9 without a comparison has nothing that could fail.
        Request(fmt::format(
            "{{type: ConditionalGuide, item: buildings/Castle, steps: {{steps: [{{type: NoteGuide, note: n}}]}}, {}}}",
            terms));
        RunFor(3);
        EXPECT_EQ(TakeNotes(), runs ? "n" : "") << terms;
    }
}

} // namespace
