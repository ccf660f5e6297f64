/*
 * Drives the UI framework on small screens written as YAML and checks what is visible, which
 * events go out and what is logged. The fixture registers the helper types, the button, fade and
 * form templates and an event system; Build then puts a test's layout under a new canvas, and At
 * finds objects in it by path. Pointer input goes through Point and Tap, a frame at a time. Tests
 * with fading children depend on the fade lasting half a second and step the clock with RunFor.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/controls/Button.h"
#include "support/EngineTest.h"
#include "ui-framework/AnimatorParameterUtility.h"
#include "ui-framework/EventAudio.h"
#include "ui-framework/EventParentVisibilityChanged.h"
#include "ui-framework/UIActivityBookmark.h"
#include "ui-framework/UIActivityTransition.h"
#include "ui-framework/UIBackSystem.h"
#include "ui-framework/UIScrollRect.h"
#include "ui-framework/testing/UITestVisual.h"

using namespace Orrelin::UI;
using namespace Orrelin::UI::Events;
using namespace Orrelin::UI::Management;
using testing::Contains;
using testing::ElementsAre;

namespace {

// Hides itself with a transition, whether the back key or a tap on its overlay asks for it.
class ClosableForm : public UIForm, public IBackHandler {
    void OnBackEvent() override { SetVisibility(false, false); }
    void OnOverlayClicked() override { OnBackEvent(); }
};

// Counts the steps that its hook before showing has taken, the first straight away and the second a frame later.
class HookedObject : public UIObject, public ITransitionPreVisible {
public:
    Routine OnPreVisible(bool /*immediate*/) override {
        ++steps;
        // The frame in between lets a test tell a hook that was only begun, at 1, from one that
        // ran to its end, at 2.
        co_await NextFrame();
        ++steps;
    }

    int steps = 0;
};

// A visibility child that only counts what it is asked to do.
class CountedChild : public Component, public IObjectVisible, public IObjectInvisible {
public:
    void OnVisible(bool /*immediate*/) override { ++shows; }
    bool IsVisibleComplete() const override { return true; }
    void OnInvisible(bool /*immediate*/) override { ++hides; }
    bool IsInvisibleComplete() const override { return true; }

    int shows = 0;
    int hides = 0;
};

class UIFrameworkTest : public EngineTest {
protected:
    UIFrameworkTest() {
        AddTypes<ClosableForm, HookedObject, CountedChild>();
        // Buttons are 100 wide and sit in the middle unless a layout moves them, so layouts with
        // several on screen place them well apart.
        AddFile("templates/button.yaml", "{rect: {size: 100}, Image: {}, Button: {}}");
        // Setting Visible plays a clip that takes alpha from 0 to 1 in half a second, and clearing
        // it plays the reverse.
        AddFile("templates/fade.yaml", R"(
rect: stretch
CanvasGroup: {}
EventParentVisibilityChanged: {}
Animator:
  controller:
    parameters: {Visible: Bool}
    states:
      Invisible: {clip: {tracks: {.: {alpha: [[0, 1], [0.5, 0]]}}}, transitions: [{to: Visible, when: Visible}]}
      Visible: {clip: {tracks: {.: {alpha: [[0, 0], [0.5, 1]]}}}, transitions: [{to: Invisible, when: not Visible}]}
)");
        AddFile("templates/form.yaml", "{rect: stretch, UIForm: {settingsVisible: ui-transitions/together, "
                                       "settingsInvisible: ui-transitions/together}}");
        Spawn("EventSystem: {}");
    }

    // The children are YAML that follows the key: a list on new lines, or [] for none. Three
    // frames let the objects marked visibleOnStart come up before the test goes on.
    void Build(const std::string& children) {
        canvas = &Spawn("rect: stretch\nCanvas: {}\nUIBackSystem: {}\nchildren:" + children);
        RunFrames(3);
    }

    template <class T = UIObject>
    T& At(std::string_view path) {
        return Get<T>(*canvas, path);
    }

    // Runs a frame per event, so that it is handled before the next one is queued.
    void Point(PointerInput::Kind kind, Vec2 position) {
        Input::Queue({kind, position});
        RunFrames();
    }

    void Tap(std::string_view path) {
        const Vec2 position = At<Transform>(path).Position();
        Point(PointerInput::Kind::Down, position);
        Point(PointerInput::Kind::Up, position);
        RunFrames(2);
    }

    void CountClicks(const std::string& path) {
        // The lambda holds its own copy of path, as the argument may be a temporary. The entry in
        // clicks is made by the first click, so a button that gets none adds nothing to the map.
        owner.Listen(At<Button>(path).onClick, [this, path] { ++clicks[path]; });
    }

    // The names of the forms and pages on screen.
    std::string Shown() {
        // Goes through the canvas in order and skips inactive objects, hidden forms among them. A
        // space follows each name, so expected texts end with one too.
        std::string names;
        for (const UIObject* object : canvas->GetComponentsInChildren<UIObject>()) {
            names += object->Object().Name() + " ";
        }
        return names;
    }

    Ref<SceneObject> canvas;
    std::map<std::string, int> clicks;
};

TEST_F(UIFrameworkTest, ATransitionBlocksEvenAButtonThatIsAddedDuringIt) {
    Build("\n- {name: A, template: form, UIForm: {visibleOnStart: true}, children: [{template: fade}]}");
    Spawn("{name: Late, template: button}", &At("A").GetTransform());
    CountClicks("A/Late");
    // The form is still fading in, and the button came too late to be there when the transition
    // began. The tap takes four frames, which fall within the fade; after a further 0.6 seconds
    // the fade has ended and the same tap counts.
    Tap("A/Late");
    EXPECT_EQ(clicks["A/Late"], 0);
    RunFor(0.6F);
    Tap("A/Late");
    EXPECT_EQ(clicks["A/Late"], 1);
}

TEST_F(UIFrameworkTest, OnlyTheLatestRequestCompletes) {
    Build("\n- {name: A, template: form, children: [{template: fade}]}");
    std::vector<bool> ended;
    owner.Listen(At("A").onVisiblityChangeEnded, [&](bool visible) { ended.push_back(visible); });
    // Requests follow at 0.2 seconds, before a fade of 0.5 can end, so the earlier ones are
    // overtaken. The last, true, is left to finish and reports one end.
    for (const bool visible : {false, true, false, true}) {
        At("A").SetVisibility(visible, false);
        RunFor(0.2F);
    }
    RunFor(1);
    EXPECT_THAT(ended, ElementsAre(true));
    // An immediate change reports its end within the call, without a frame in between.
    At("A").SetVisibility(false, true);
    EXPECT_THAT(ended, ElementsAre(true, false));
    EXPECT_EQ(Shown(), "");
}

TEST_F(UIFrameworkTest, ASwitchWaitsForTheOldScreenButNeverForWhatIsSwitchedOff) {
    for (const std::string path : {"Frame/A/Fade", "Frame"}) {
        Build(R"(
- name: Frame
  children: [{name: A, template: form, UIForm: {visibleOnStart: true}, children: [{name: Fade, template: fade}]}]
- {name: B, UIForm: {_groupName: next}})");
        RunFor(1);
        UIActivityTransition::ChangeToGroup("next");
        // At 0.2 seconds A is still fading out, so B has to wait. Switching off what A waits for
        // must release B within three frames, not leave it waiting for a fade that no longer runs.
        RunFor(0.2F);
        EXPECT_EQ(Shown(), "A ");
        At<Transform>(path).Object().SetActive(false);
        RunFrames(3);
        EXPECT_EQ(Shown(), "B ") << path;
    }
}

TEST_F(UIFrameworkTest, StaggeredChildrenLeaveInReverseAndNestedOnesAreLeftAlone) {
    Build(R"(
- name: A
  UIObject: {visibleOnStart: true, settingsInvisible: {type: UITransitionSettingsDelayed}}
  children:
  - {name: First, template: fade}
  - {name: Second, template: fade}
  - {name: Nested, template: fade, UIObject: {visibleOnStart: true}})");
    // A child that has not been asked to leave also reports IsInvisibleComplete, so the negation
    // holds only while its fade-out is under way.
    const auto isMoving = [this](const char* path) {
        return !At<EventParentVisibilityChanged>(path).IsInvisibleComplete();
    };
    At("A").SetVisibility(false, false);
    // The last child goes at once and the first follows after the delay, which has passed by 0.15
    // seconds. Nested is an object of its own and does not take part.
    EXPECT_TRUE(isMoving("A/Second"));
    EXPECT_FALSE(isMoving("A/First"));
    RunFor(0.15F);
    EXPECT_TRUE(isMoving("A/First"));
    EXPECT_FALSE(isMoving("A/Nested"));
}

TEST_F(UIFrameworkTest, AnObjectDrivesItsChildrenAtAnyDepthButNotThoseOfANestedObjectOrSwitchedOff) {
    Build(R"(
- name: A
  UIObject: {visibleOnStart: true, settingsVisible: ui-transitions/together, settingsInvisible: ui-transitions/together}
  CountedChild: {}
  children:
  - name: Plain
    children: [{name: Deep, CountedChild: {}}]
  - {name: Off, active: false, children: [{name: Child, CountedChild: {}}]}
  - name: Inner
    UIObject: {visibleOnStart: true}
    CountedChild: {}
    children: [{name: Below, CountedChild: {}}])");
    // A came up on start, which is the first show. Hiding and showing it again makes two shows and
    // one hide for the children it drives.
    for (const bool visible : {false, true}) {
        At("A").SetVisibility(visible, false);
        RunFrames(2);
    }
    const auto counts = [this](std::string_view path) {
        const auto& child = At<CountedChild>(path);
        return std::pair(child.shows, child.hides);
    };
    EXPECT_EQ(counts("A"), std::pair(2, 1));
    EXPECT_EQ(counts("A/Plain/Deep"), std::pair(2, 1));
    EXPECT_EQ(counts("A/Off/Child"), std::pair(0, 0));
    // Inner is an object itself, so its own component and those below it are out of A's reach.
    EXPECT_EQ(counts("A/Inner"), std::pair(0, 0));
    EXPECT_EQ(counts("A/Inner/Below"), std::pair(0, 0));
}

TEST_F(UIFrameworkTest, WhatAnObjectDrivesFollowsWhatChangesBelowItWhetherItIsOnOrOff) {
    Build(R"(
- name: A
  UIObject: {visibleOnStart: true, settingsVisible: ui-transitions/together, settingsInvisible: ui-transitions/together}
  children:
  - name: Plain
    children: [{name: Deep, CountedChild: {}}]
  - {name: Off, active: false, children: [{name: Child, CountedChild: {}}]})");
    // Hides and shows A, and tells which of the two children were driven.
    const auto driven = [this] {
        const int deep = At<CountedChild>("A/Plain/Deep").hides;
        const int child = At<CountedChild>("A/Off/Child").hides;
        At("A").SetVisibility(false, false);
        RunFrames(2);
        At("A").SetVisibility(true, false);
        RunFrames(2);
        return std::pair(At<CountedChild>("A/Plain/Deep").hides > deep, At<CountedChild>("A/Off/Child").hides > child);
    };
    EXPECT_EQ(driven(), std::pair(true, false));
    EXPECT_EQ(driven(), std::pair(true, false));

    At<Transform>("A/Off").Object().SetActive(true);
    EXPECT_EQ(driven(), std::pair(true, true));

    // Switched off below an object that was off itself.
    canvas->SetActive(false);
    // Plain is switched off while the canvas is off, and A must still have dropped Deep once the
    // canvas is back.
    At<Transform>("A/Plain").Object().SetActive(false);
    canvas->SetActive(true);
    RunFrames();
    EXPECT_EQ(driven(), std::pair(false, true));

    At<Transform>("A/Plain").Object().SetActive(true);
    EXPECT_EQ(driven(), std::pair(true, true));
    // With an object of its own on Plain, Deep belongs to Plain and A no longer drives it.
    At<Transform>("A/Plain").Object().AddComponent<UIObject>();
    EXPECT_EQ(driven(), std::pair(false, true));
}

TEST_F(UIFrameworkTest, ARequestWithNothingToWaitForEndsBeforeItBegins) {
    struct Case {
        const char* what;
        const char* object; // Named A, under a frame that the case may switch off.
        bool visible;
        bool frameActive;
        std::vector<std::string> events;
        bool shown;
    };
    // Hiding an object that is always visible leaves it on show and reports 1, the state it has,
    // with the end ahead of the beginning. Hiding one that is hidden already reports a beginning
    // but no end. In the switched-off frame the fade is not waited for, so the object counts as
    // visible at once.
    const std::vector<Case> cases{
        {"always visible", "{name: A, UIObject: {_alwaysVisible: true}}", false, true, {"end 1", "begin 1"}, true},
        {"already hidden", "{name: A, UIObject: {}, children: [{template: fade}]}", false, true, {"begin 0"}, false},
        {"no canvas above", "{name: A, UIObject: {disableMode: Canvas}}", true, true, {"begin 1"}, false},
        {"hidden frame",
         "{name: A, HookedObject: {settingsVisible: ui-transitions/together}, children: [{template: fade}]}",
         true,
         false,
         {"end 1", "begin 1"},
         true},
    };
    Build(" []");
    for (const Case& test : cases) {
        // Only the canvas case stands outside the canvas.
        SceneObject& frame = Spawn("name: Frame", test.what == cases[2].what ? nullptr : &canvas->GetTransform());
        auto& object = Get<UIObject>(Spawn(test.object, &frame.GetTransform()), ".");
        RunFrames(2);
        frame.SetActive(test.frameActive);
        std::vector<std::string> events;
        {
            // Its lifetime limits the subscriptions to this block, so none outlives the object
            // destroyed below.
            Owner listener;
            for (const auto& [event, name] : {std::pair(&object.onVisibilityChangeBegan, "begin"),
                                              std::pair(&object.onVisiblityChangeEnded, "end")}) {
                listener.Listen(
                    *event, [&events, name](bool visible) { events.push_back(fmt::format("{} {:d}", name, visible)); });
            }
            object.SetVisibility(test.visible, false);
            // No frame has run since the request, so these events came out within the call. The
            // same comparison a second later shows that nothing followed.
            EXPECT_EQ(events, test.events) << test.what;
            RunFor(1);
        }
        EXPECT_EQ(events, test.events) << test.what;
        EXPECT_EQ(object.IsVisible(), test.shown) << test.what;
        if (const auto* hooked = dynamic_cast<HookedObject*>(&object)) {
            EXPECT_EQ(hooked->steps, 1) << "a hook is only begun while the object is out of sight";
        }
        frame.Destroy();
        RunFrames();
    }
}

TEST_F(UIFrameworkTest, AnAnimatorWithoutTheVisibleStatesIsReportedAndLeftAlone) {
    Build(R"(
- name: A
  UIObject: {settingsVisible: ui-transitions/together}
  children:
  - name: Odd
    EventParentVisibilityChanged: {}
    Animator: {controller: {parameters: {Open: Bool}, states: {Shut: {clip: {tracks: {}}}}}})");
    EXPECT_THAT(logLines, Contains(testing::StartsWith("The animator hasn't been setup correctly. Please fix.")));
    std::vector<bool> ended;
    owner.Listen(At("A").onVisiblityChangeEnded, [&](bool visible) { ended.push_back(visible); });
    At("A").SetVisibility(true, false);
    // The child is left out of the transition, which therefore ends within the call.
    EXPECT_THAT(ended, ElementsAre(true));
    EXPECT_EQ(At<Animator>("A/Odd").CurrentState(), "Shut");
}

TEST_F(UIFrameworkTest, StaggeredChildrenArriveInOrder) {
    Build(R"(
- name: A
  UIObject: {settingsVisible: {type: UITransitionSettingsDelayed, delayVisibleItems: 0.3}}
  children: [{name: First, template: fade}, {name: Second, template: fade}])");
    const auto hasArrived = [this](const char* path) {
        return At<EventParentVisibilityChanged>(path).IsVisibleComplete();
    };
    std::vector<bool> ended;
    owner.Listen(At("A").onVisiblityChangeEnded, [&](bool visible) { ended.push_back(visible); });
    At("A").SetVisibility(true, false);
    // First fades from 0 to 0.5 seconds and Second, delayed by 0.3, from 0.3 to 0.8. At 0.7 one
    // has arrived and the other has not; by 1.0 both have, and the end has been reported.
    RunFor(0.7F);
    EXPECT_TRUE(hasArrived("A/First"));
    EXPECT_FALSE(hasArrived("A/Second"));
    EXPECT_TRUE(ended.empty());
    RunFor(0.3F);
    EXPECT_THAT(ended, ElementsAre(true));
}

TEST_F(UIFrameworkTest, ButtonsFlipPagesAndGoBackWhileThereIsABookmark) {
    Build(R"(
- {name: Home, UIForm: {visibleOnStart: true}}
- name: Shop
  UIForm: {}
  children: [{name: One, UIPage: {}}, {name: Two, UIPage: {}}]
- {name: Flip, template: button, EventSetPageVisibility: {pages: [Shop/One, Shop/Two]}}
- {name: Go, template: button, rect: {pos: [200, 0]}, EventChangeFormTo: {forms: [Shop], bookmark: true}}
- {name: Back, template: button, rect: {pos: [-200, 0]}, EventPopBookmark: {}})");
    Tap("Back");
    EXPECT_EQ(Shown(), "Home ");
    Tap("Go");
    // Shop names no default page, so the test shows One itself. Flip then toggles both pages
    // listed, which hides One and shows Two.
    At("Shop/One").SetVisibility(true, true);
    EXPECT_EQ(Shown(), "Shop One ");
    Tap("Flip");
    EXPECT_EQ(Shown(), "Shop Two ");
    Tap("Back");
    EXPECT_EQ(Shown(), "Home ");
}

TEST_F(UIFrameworkTest, AFormIsFoundByItsExactType) {
    Build("\n- {name: Derived, ClosableForm: {}}\n- {name: First, UIForm: {}}\n- {name: Second, UIForm: {}}");
    // Derived comes first and is a UIForm by inheritance, yet the lookup by name passes it over
    // for the first object of exactly that type.
    EXPECT_EQ(UIActivityList::GetFirst("UIForm"), &At<UIForm>("First"));
    EXPECT_EQ(UIActivityList::GetFirst("ClosableForm"), &At<UIForm>("Derived"));
    EXPECT_EQ(UIActivityList::GetFirst("UIPage"), nullptr);
}

TEST_F(UIFrameworkTest, ABookmarkBringsBackFormsAndPagesThatStillExist) {
    Build(R"(
- name: Home
  UIForm: {visibleOnStart: true, pages: [One, Two], defaultPage: One}
  children:
  - {name: One, UIPage: {}}
  - {name: Two, UIPage: {}}
  - {name: Next, template: button, EventChangePageTo: {page: Two}}
  - {name: Go, template: button, rect: {pos: [200, 0]}, EventChangeFormTo: {forms: [Shop], bookmark: true}}
- {name: Doomed, UIForm: {visibleOnStart: true}}
- {name: Shop, UIForm: {}, children: [{name: Back, template: button, EventObjectTrigger: {type: PopBookmark}}]})");
    EXPECT_EQ(Shown(), "Home One Doomed ");
    Tap("Home/Next");
    Tap("Home/Go");
    EXPECT_EQ(Shown(), "Shop ");
    // Both changes come after the bookmark was made: one form is gone, and Home is set to page One
    // while hidden. Going back skips the lost form and puts page Two up again.
    At("Doomed").Object().Destroy();
    At<UIForm>("Home").SetActivePage(0);
    Tap("Shop/Back");
    EXPECT_EQ(Shown(), "Home Two ");
    EXPECT_EQ(UIActivityBookmark::Peek(), nullptr);

    // Pages 0 and 1 exist. The 2 is refused with a log line and leaves page 1, Two, in place.
    for (const int index : {0, 1, 2}) {
        At<UIForm>("Home").SetActivePage(index);
    }
    RunFrames(3);
    EXPECT_EQ(Shown(), "Home Two ");
    EXPECT_THAT(logLines, Contains("UIForm - SetActivePage: Index out of range <2>"));
}

TEST_F(UIFrameworkTest, ATriggerActsOnFormsPagesOrBookmarksAsItsFieldsSay) {
    Build(R"(
- {name: A, UIForm: {visibleOnStart: true}}
- {name: B, UIForm: {}}
- name: Shop
  UIForm: {pages: [One, Two], defaultPage: One}
  children: [{name: One, UIPage: {}}, {name: Two, UIPage: {}}]
- {name: Swap, template: button, EventObjectTrigger: {changeType: SetVisibility, forms: [A, B]}}
- {name: Go, template: button, rect: {pos: [200, 0]}, EventObjectTrigger: {forms: [Shop], bookmark: true}}
- {name: Flip, template: button, rect: {pos: [-200, 0]}, EventObjectTrigger: {type: Page, pages: [Shop/Two]}}
- {name: Back, template: button, rect: {pos: [0, 200]}, EventObjectTrigger: {type: PopBookmark}})");
    // The taps build on one another. Swap flips the visibility of A and B, Go leaves a bookmark of
    // B and opens Shop on its default page, Flip changes the page, and Back returns to B. The
    // second Back finds no bookmark and changes nothing.
    for (const auto& [button, shown] : std::vector<std::pair<std::string, std::string>>{
             {"Swap", "B "}, {"Go", "Shop One "}, {"Flip", "Shop Two "}, {"Back", "B "}, {"Back", "B "}}) {
        Tap(button);
        RunFrames(3);
        EXPECT_EQ(Shown(), shown) << "after " << button;
    }
}

TEST_F(UIFrameworkTest, AnOverlayTakesTheTapAndTheTopmostFormTakesTheBackKey) {
    Build(R"(
- {name: Button, template: button}
- {name: High, Canvas: {overrideSorting: true, sortOrder: 10}, ClosableForm: {visibleOnStart: true}}
- {name: Overlay, ClosableForm: {visibleOnStart: true, type: Overlay}}
- {name: Early, ClosableForm: {visibleOnStart: true}}
- {name: Late, ClosableForm: {visibleOnStart: true}})");
    CountClicks("Button");
    // The first tap lands on the overlay and closes it, so the second is the one that reaches the
    // button.
    Tap("Button");
    Tap("Button");
    EXPECT_EQ(clicks["Button"], 1);
    // High goes first because of its sort order of 10, although it stands ahead of the other forms
    // in the layout. Late lies above Early as the later sibling, and the fourth press finds no
    // form to close.
    for (const char* left : {"Early Late ", "Early ", "", ""}) {
        Input::Queue(Key::Escape);
        RunFrames();
        EXPECT_EQ(Shown(), left);
    }
    EXPECT_EQ(UIActivityList::Get<UIForm>(false), nullptr);
    EXPECT_EQ(UIActivityList::Get<UIForm>(true), &At("High"));
}

TEST_F(UIFrameworkTest, AToggleSwapsFormsBothWaysAndGivesCues) {
    Build(R"(
- {name: A, UIForm: {visibleOnStart: true}}
- {name: B, UIForm: {}}
- {name: Swap, Image: {}, Toggle: {}, EventAudio: {}, EventSetFormVisibility: {forms: [A, B]}})");
    std::vector<EAudioEvent> cues;
    owner.Listen(UIAudioEvents::Get().onAudioCalled, [&](EAudioEvent cue, int) { cues.push_back(cue); });
    Tap("Swap");
    EXPECT_EQ(Shown(), "B ");
    using enum EAudioEvent;
    EXPECT_THAT(cues, ElementsAre(OnPointerEnter, OnPointerDown, OnPointerUp, OnValueChanged, OnPointerClick));
    Tap("Swap");
    EXPECT_EQ(Shown(), "A ");
}

TEST_F(UIFrameworkTest, AListFocusesAChildAndSnapsAfterADrag) {
    Build(R"(
- name: View
  rect: {size: 200}
  HitArea: {}
  UIScrollRect: {content: List, horizontal: false, focusPoint: TopCenter, autoFocus: true}
  children:
  - name: List
    rect: {anchor: top, size: [200, 1000]}
    children:
    - {rect: {anchor: top}}
    - {rect: {anchor: top, pos: [0, -200]}, name: Second}
    - {rect: {anchor: top, pos: [0, -300]}, UIScrollRectElementIgnore: {}}
    - {rect: {anchor: top, pos: [0, -360]}}
- name: Find
  template: button
  rect: {pos: [300, 0]}
  EventScrollRectFocus: {scrollRect: View, focusObj: View/List/Second})");
    auto& view = At<UIScrollRect>("View");
    const auto scrolled = [&] { return view.GetContent().AnchoredPosition().y; };
    // Second lies 200 below the top of the list, so with TopCenter as the focus point the list
    // scrolls by 200. The true asks for a jump without a glide.
    view.Focus(&At<RectTransform>("View/List/Second"), true);
    EXPECT_NEAR(scrolled(), 200, 0.01F);
    view.Focus(&view.GetRectTransform(), true);
    EXPECT_THAT(logLines, Contains("Scroll Rect: Trying to focus on non-child (View)"));

    const Vec2 start = view.GetTransform().Position();
    Point(PointerInput::Kind::Down, start);
    // Goes through TransformPoint, so the distances are in the view's own units whatever the
    // canvas scale.
    Point(PointerInput::Kind::Move, view.GetTransform().TransformPoint({0, 20, 0}));
    const Vec2 end = view.GetTransform().TransformPoint({0, 120, 0});
    Point(PointerInput::Kind::Move, end);
    // The first 20 units start the drag and do not scroll, so the list moves from 200 by 120 - 20
    // to 300. It does not snap while the pointer is held, even for a second.
    RunFor(1);
    EXPECT_NEAR(scrolled(), 300, 1);
    Point(PointerInput::Kind::Up, end);
    // Released at 300, the list is right at the ignored child. Of the others, 360 is 60 away and
    // 200 is 100 away, so it snaps to 360.
    RunFor(3);
    EXPECT_NEAR(scrolled(), 360, 1);

    Tap("Find");
    EXPECT_GT(scrolled(), 210) << "a button's focus glides";
    RunFor(3);
    EXPECT_NEAR(scrolled(), 200, 1);
}

TEST_F(UIFrameworkTest, DraggingTheScrollbarEndsAFocus) {
    Build(R"(
- name: View
  rect: {size: 200}
  HitArea: {}
  UIScrollRect: {content: List, horizontal: false, verticalScrollbar: Bar}
  children:
  - name: List
    rect: {anchor: top, size: [200, 1000]}
    children: [{rect: {anchor: top}}, {rect: {anchor: top, pos: [0, -600]}, name: Far}]
  - name: Bar
    rect: {anchor: right, size: [20, 200]}
    Image: {}
    Scrollbar: {handle: Handle, vertical: true}
    children: [{name: Handle, rect: {size: [20, 40]}, Image: {}}])");
    auto& view = At<UIScrollRect>("View");
    const auto scrolled = [&] { return view.GetContent().AnchoredPosition().y; };
    view.Focus(&At<RectTransform>("View/List/Far"), false);
    RunFor(0.1F);
    const float before = scrolled();
    EXPECT_GT(before, 0) << "the focus has begun to glide";

    const Vec2 handle = At<Transform>("View/Bar/Handle").Position();
    // Up is towards the top of the list, away from the far child, so the final position must be
    // below the one read before. The listener reports use while the handle is held.
    Point(PointerInput::Kind::Down, handle);
    Point(PointerInput::Kind::Move, handle + Vec2(0, 10));
    Point(PointerInput::Kind::Move, handle + Vec2(0, 20));
    EXPECT_TRUE(At<UIScrollbarListener>("View/Bar").IsUsed());
    Point(PointerInput::Kind::Up, handle + Vec2(0, 20));
    EXPECT_FALSE(At<UIScrollbarListener>("View/Bar").IsUsed());
    RunFor(3);
    EXPECT_LT(scrolled(), before) << "the list stayed where the scrollbar left it, short of the far child";
}

TEST_F(UIFrameworkTest, FlagsAndCuesGoOutByName) {
    Build(R"(
- name: Lamp
  AnimatorParameterUtility: {}
  Animator:
    controller:
      parameters: {Lit: Bool}
      states:
        Dark: {clip: {tracks: {}}, transitions: [{to: Lit, when: Lit}]}
        Lit: {clip: {tracks: {}}, transitions: [{to: Dark, when: not Lit}]}
- {name: Plain, template: button, EventAudio: {}}
- {name: Placed, template: button, rect: {pos: [300, 0]}, EventAudio: {identifier: 7, useWorldPosition: true}})");
    const auto& lamp = At<AnimatorParameterUtility>("Lamp");
    for (const bool lit : {true, false}) {
        lit ? lamp.SetBoolTrue("Lit") : lamp.SetBoolFalse("Lit");
        RunFrames(3);
        EXPECT_EQ(At<Animator>("Lamp").CurrentState(), lit ? "Lit" : "Dark");
    }

    std::vector<std::string> cues;
    owner.Listen(UIAudioEvents::Get().onAudioCalled,
                 [&](EAudioEvent cue, int id) { cues.push_back(fmt::format("{} {}", static_cast<int>(cue), id)); });
    // x is taken relative to the canvas, which need not stand at the origin, so Placed reports
    // 300.
    owner.Listen(UIAudioEvents::Get().onAudioWorldCalled, [&](EAudioEvent cue, Vec3 where, int id) {
        cues.push_back(
            fmt::format("{} {} at {:.0f}", static_cast<int>(cue), id, where.x - canvas->GetTransform().Position().x));
    });
    Point(PointerInput::Kind::Move, At<Transform>("Plain").Position());
    Point(PointerInput::Kind::Move, At<Transform>("Placed").Position());
    using enum EAudioEvent;
    // Moving from Plain to Placed gives an exit before the enter. Plain has no identifier and
    // reports -1; Placed goes out through the world event with its 7.
    EXPECT_THAT(cues, ElementsAre(fmt::format("{} -1", static_cast<int>(OnPointerEnter)),
                                  fmt::format("{} -1", static_cast<int>(OnPointerExit)),
                                  fmt::format("{} 7 at 300", static_cast<int>(OnPointerEnter))));
}

TEST_F(UIFrameworkTest, TheTesterNeedsItsTestDataAndStopsWhenItIsSwapped) {
    Build(" []");
    auto& runner = Spawn<Testing::UITestRunner>("template: debug/random-click-tester");
    int changes = 0;
    owner.Listen(runner.onPlayingChanged, [&](bool /*playing*/) { ++changes; });
    Testing::UITestType* const authored = std::exchange(runner.type, nullptr);
    runner.Play();
    EXPECT_FALSE(runner.IsPlaying());
    EXPECT_THAT(logLines, Contains("UI Test Runner: Missing test data"));

    runner.type = authored;
    runner.Play();
    // A second Play while it runs must not report a change, and neither did the refused one, so
    // the count is 1.
    runner.Play();
    RunFrames(2);
    EXPECT_TRUE(runner.IsPlaying());
    EXPECT_EQ(changes, 1);

    // The same message was logged above, so without clearing the log the check below would pass on
    // the old line.
    logLines.clear();
    runner.type = &Asset<Testing::UITestTypeRandom>("{type: UITestTypeRandom}");
    RunFrames(2);
    EXPECT_FALSE(runner.IsPlaying());
    EXPECT_THAT(logLines, Contains("UI Test Runner: Missing test data"));
    EXPECT_EQ(changes, 2);
}

TEST_F(UIFrameworkTest, TheTesterClicksOnlyWhatAPlayerCouldAndReusesItsMarkers) {
    // The unnamed hit area covers the middle 200 units with a sort order of 5, so it lies over
    // Covered; Ignored at 300 and Free in the corner are outside it.
    Build(R"(
- {name: Free, template: button, rect: {anchor: top-left}}
- {name: Ignored, template: button, rect: {pos: [300, 0]}, UITestIgnore: {}}
- {name: Away, template: button, rect: {pos: [5000, 0]}}
- {name: Covered, template: button}
- {rect: {size: 200}, HitArea: {}, Canvas: {overrideSorting: true, sortOrder: 5}})");
    std::ranges::for_each(std::array{"Free", "Ignored", "Away", "Covered"}, [this](auto path) { CountClicks(path); });
    auto& runner = Spawn<Testing::UITestRunner>("template: debug/random-click-tester");
    const auto markers = [&](bool all) {
        return runner.Object().GetComponentsInChildren<Testing::UITestVisualItem>(all).size();
    };
    runner.Play();
    RunFor(30);
    // The map may hold no entry but Free, so this also shows that the ignored, the far off and the
    // covered button were not clicked.
    EXPECT_THAT(clicks, ElementsAre(testing::Pair("Free", testing::Gt(100))));
    EXPECT_THAT(markers(false), testing::AllOf(testing::Gt(0), testing::Lt(7)));
    // More than 100 clicks got by with 64 markers, counting the inactive ones, so markers are used
    // again.
    EXPECT_EQ(markers(true), 64);

    EventSystem::Current()->Object().Destroy();
    RunFrames(2);
    EXPECT_FALSE(runner.IsPlaying());
    EXPECT_THAT(logLines, Contains("UI Test Runner: Missing event system"));
    EXPECT_EQ(markers(false), 0);
}

} // namespace
