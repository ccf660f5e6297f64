/*
 * Builds small canvases from inline YAML, drives them with taps, drags and direct setters, and
 * checks the resulting boxes, values, meshes and clicks. The tests get their canvas through one
 * helper, which also runs frames so that layout has happened before anything is measured. Boxes
 * are in screen pixels, while sizes in the YAML are in canvas units; the two agree at a scale of
 * 1.
 */
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Occluder.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "support/EngineTest.h"

namespace {

class InterfaceTest : public EngineTest {
protected:
    // The centre of a 1920x1080 screen, where an object without an anchor of its own lies.
    static constexpr Vec2 Middle{960, 540};

    SceneObject& Show(const std::string& children) {
        // The text is pasted into a YAML list, so it may hold several siblings parted by commas.
        SceneObject& canvas = Spawn("{rect: stretch, Canvas: {}, EventSystem: {}, children: [" + children + "]}");
        RunFrames();
        return canvas;
    }

    // Left, bottom, width and height on the screen.
    static Vec4 Box(SceneObject& canvas, std::string_view path) {
        // Corners 0 and 2 are opposite ones, so their difference is the size. Rounding lets the
        // tests compare whole pixels exactly.
        const auto corners = Get<RectTransform>(canvas, path).WorldCorners();
        return glm::round(Vec4(Vec2(corners[0]), Vec2(corners[2] - corners[0])));
    }
};

// The smaller of the two ratios to 1920x1080 sets the scale. At 1280x960 they are 0.67 and 0.89,
// so 300 units become 200 pixels and the box starts at 1280 - 200 = 1080 and 960 - 200 = 760. At
// 2520x1080 the height decides with a scale of 1, and the box starts at 2520 - 300 = 2220.
TEST_F(InterfaceTest, CanvasAlwaysFitsTheReferenceSize) {
    SceneObject& canvas = Show("{name: Corner, rect: {anchor: top-right, size: 300}}");
    Screen::Resize({1280, 960});
    EXPECT_EQ(Box(canvas, "Corner"), Vec4(1080, 760, 200, 200));
    Screen::Resize({2520, 1080});
    EXPECT_EQ(Box(canvas, "Corner"), Vec4(2220, 780, 300, 300));
}

TEST_F(InterfaceTest, ClickReachesAButtonOnlyWhenNothingStandsInTheWay) {
    struct Case {
        const char* holder;
        const char* cover;
        bool clicks;
    };
    // The cover follows the holder among the siblings and so lies above it unless a sort order
    // says otherwise. A plain image lets the click through and a hit area stops it. The hit area
    // that is 10 wide at the left edge does not reach the middle. "tag: Plain" merely fills the
    // slot for a holder that needs nothing special.
    for (const Case& test : {
             Case{"tag: Plain", "{Image: {}}", true},
             Case{"tag: Plain", "{HitArea: {}}", false},
             Case{"tag: Plain", "{CanvasGroup: {blocksRaycasts: false}, children: [{HitArea: {}}]}", true},
             Case{"Canvas: {overrideSorting: true, sortOrder: 1}", "{HitArea: {}}", true},
             Case{"tag: Plain", "{Canvas: {overrideSorting: true, sortOrder: 1}, children: [{HitArea: {}}]}", false},
             Case{"tag: Plain",
                  "{Canvas: {overrideSorting: true, sortOrder: 1}, children: [{rect: {anchor: left, size: 10}, "
                  "HitArea: {}}]}",
                  true},
             Case{"Canvas: {enabled: false}", "{}", false},
             Case{"CanvasGroup: {interactable: false}", "{}", false},
             Case{"Mask: {}, rect: {anchor: left, size: 10}", "{}", false},
         }) {
        // At 4000 wide the button lies under the middle even when its holder is 10 wide at the
        // left edge, so in the mask case it is the mask that stops the click and not the button's
        // position.
        SceneObject& canvas = Show(fmt::format(
            "{{name: Holder, {}, children: [{{name: B, rect: {{size: 4000}}, Image: {{}}, Button: {{}}}}]}}, {}",
            test.holder, test.cover));
        bool clicked = false;
        owner.Listen(Get<Button>(canvas, "Holder/B").onClick, [&clicked] { clicked = true; });
        Tap(Middle);
        EXPECT_EQ(clicked, test.clicks) << test.holder << ", " << test.cover;
        // Removed before the next case, whose buttons would otherwise share the screen with this
        // one.
        canvas.Destroy();
    }
}

TEST_F(InterfaceTest, DraggingAListScrollsItInsteadOfClickingItsButton) {
    // The list is 1400 high in a view of 400, which leaves 1000 to scroll. Position 1 is the top.
    SceneObject& canvas = Show(R"({name: View, rect: {size: 400}, ScrollRect: {content: List, horizontal: false},
        children: [{name: List, rect: {anchor: top, size: [400, 1400]}, Image: {}, Button: {}}]})");
    auto& view = Get<ScrollRect>(canvas, "View");
    int clicks = 0;
    owner.Listen(Get<Button>(canvas, "View/List").onClick, [&clicks] { ++clicks; });
    EXPECT_EQ(view.NormalizedPosition().y, 1);

    // Dragging up by 150 of 1000 would give 0.85 if it all counted; the tolerance accepts 0.84 to
    // 0.90.
    Drag(Middle, Middle + Vec2(0, 150));
    const float released = view.NormalizedPosition().y;
    EXPECT_NEAR(released, 0.87F, 0.03F);
    // The list glides on after the release, by at least another tenth of its range.
    RunFor(5);
    EXPECT_LT(view.NormalizedPosition().y, released - 0.1F);

    view.SetNormalizedPosition({0, 1});
    // At the top there is nothing more to pull down, so the list has to come back to 1 by itself.
    Drag(Middle, Middle - Vec2(0, 150));
    RunFor(2);
    EXPECT_NEAR(view.NormalizedPosition().y, 1, 1e-4F);
    EXPECT_EQ(clicks, 0);
    // Both drags began on the button without a click. A tap at the same point does click, which
    // shows that the button was within reach.
    Tap(Middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, GroupKeepsOneToggleOn) {
    SceneObject& canvas = Show(R"({name: G, ToggleGroup: {}, HorizontalLayoutGroup: {}, children: [
        {name: A, rect: {size: 100}, Image: {}, Toggle: {group: G, isOn: true}},
        {name: B, rect: {size: 100}, Image: {}, Toggle: {group: G}}]})");
    const auto& b = Get<Toggle>(canvas, "G/B");
    // The first tap turns B on and A off. The second would leave the group with no toggle on, so B
    // stays on until switching off is allowed.
    Tap(b);
    Tap(b);
    EXPECT_TRUE(b.IsOn());
    EXPECT_FALSE(Get<Toggle>(canvas, "G/A").IsOn());
    Get<ToggleGroup>(canvas, "G").SetAllowSwitchOff(true);
    Tap(b);
    EXPECT_FALSE(Get<ToggleGroup>(canvas, "G").AnyTogglesOn());
}

TEST_F(InterfaceTest, SliderFollowsThePointerWithinItsRange) {
    SceneObject& canvas = Show(R"({name: S, rect: {size: [400, 40]}, Image: {},
        Slider: {handle: Knob, fill: Fill, minValue: 10, maxValue: 20}, children: [{name: Fill}, {name: Knob}]})");
    // The slider spans 760 to 1160, so a tap at 1060 is 300 of 400 along: 10 + 0.75 * 10 = 17.5,
    // with a fill 300 wide.
    Tap(Middle + Vec2(100, 0));
    EXPECT_FLOAT_EQ(Get<Slider>(canvas, "S").Value(), 17.5F);
    EXPECT_EQ(Box(canvas, "S/Fill").z, 300);
    // The drag ends far to the left of the slider, and the value stops at the minimum.
    Drag(Middle, {0, 0});
    EXPECT_EQ(Get<Slider>(canvas, "S").Value(), 10);
}

// Case by case: three children and two gaps take 320, so the row starts at 40 and the last child
// at 260. With gaps of 200 the last child ends at the right edge, not at 450 where centring would
// put it. Padding of 20 leaves 360 to share, 120 each. The column starts 5 below the top and ends
// 20 from the right: 300 - 5 - 120 = 175. Three cells of 140 need 440, so the third wraps to a
// second row, at 300 - 290 = 10.
TEST_F(InterfaceTest, LayoutGroupsPlaceTheirChildren) {
    // Where the last of three children of 100x40 ends up in a group of 400x300.
    const std::vector<std::pair<std::string, Vec4>> cases{
        {"HorizontalLayoutGroup: {spacing: 10}", {260, 130, 100, 40}},
        {"HorizontalLayoutGroup: {spacing: 200}", {300, 130, 100, 40}},
        {"HorizontalLayoutGroup: {expandWidth: true, expandHeight: true, padding: 20}", {260, 20, 120, 260}},
        {"VerticalLayoutGroup: {childAlignment: UpperRight, padding: [0, 5, 20, 0]}", {280, 175, 100, 40}},
        {"GridLayoutGroup: {cellSize: 140, spacing: 10, childAlignment: UpperLeft}", {0, 10, 140, 140}},
    };
    for (const auto& [group, expected] : cases) {
        // The inactive child and the one that ignores layout must take up neither room nor
        // spacing.
        SceneObject& canvas =
            Show("{name: G, rect: {anchor: bottom-left, size: [400, 300]}, " + group + R"(, children: [
            {rect: {size: [100, 40]}}, {active: false}, {LayoutElement: {ignoreLayout: true}},
            {rect: {size: [100, 40]}}, {name: Last, rect: {size: [100, 40]}}]})");
        EXPECT_EQ(Box(canvas, "G/Last"), expected) << group;
    }
}

TEST_F(InterfaceTest, FittedPanelGrowsWithItsWrappedText) {
    SceneObject& canvas = Show(R"({name: Panel, rect: {size: 300}, ContentSizeFitter: {fitHeight: true},
        VerticalLayoutGroup: {padding: 10, expandWidth: true, controlHeight: true},
        children: [{name: Text, Label: {text: Short, size: 40, lineHeight: 1}}]})");
    // One line of 40 plus padding of 10 above and below. The longer text wraps to three lines in
    // the remaining width of 280, giving 120 + 20 = 140.
    EXPECT_EQ(Box(canvas, "Panel").w, 60);
    Get<Label>(canvas, "Panel/Text").SetText("Considerably lengthier utterance");
    RunFrames();
    EXPECT_EQ(Box(canvas, "Panel").w, 140);
}

TEST_F(InterfaceTest, ImageMeshesKeepBordersAndCutFills) {
    SceneObject& canvas = Show(R"({name: Sliced, rect: {size: 500}, Image: {sprite: ui/panels/round-rect}},
        {name: Filled, rect: {size: 200}, Image: {type: Filled, fillOrigin: Top, fillAmount: 0.25}})");
    auto& sliced = Get<Image>(canvas, "Sliced");
    // Nine patches of four vertices each. Vertex 2 lies on the inner side of the left border,
    // measured from the left edge at -250.
    ASSERT_EQ(sliced.GetMesh().VertexCount(), 36);
    EXPECT_EQ(sliced.GetMesh().Vertices()[2].position.x, -250 + sliced.GetSprite()->border.left);

    // A quarter filled from the top keeps y from 50 to 100 of a box that reaches from -100 to 100,
    // and the texture is cut at the same share, 0.75, so the picture is not squeezed.
    const UIVertex corner = Get<Image>(canvas, "Filled").GetMesh().Vertices()[0];
    EXPECT_EQ(corner.position, Vec3(-100, 50, 0));
    EXPECT_EQ(corner.uv0, Vec2(0, 0.75F));

    // Neither a move nor setting the colour it already has calls for a new mesh; a new size does.
    sliced.GetRectTransform().SetAnchoredPosition({30, 0});
    sliced.SetColor(sliced.GetColor());
    EXPECT_FALSE(sliced.IsDirty());
    sliced.GetRectTransform().SetSizeDelta({10, 10});
    EXPECT_TRUE(sliced.IsDirty());
}

TEST_F(InterfaceTest, AnOccluderHidesItsRectLessItsInsetsOnlyWhileItsGraphicIsDrawnInFull) {
    SceneObject& canvas = Show("{name: Fade, rect: stretch, CanvasGroup: {}, children: [{name: Panel, rect: {anchor: "
                               "bottom-left, pivot: 0, pos: [100, 200], size: [400, 300]}, Image: {}, Occluder: "
                               "{insets: [10, 20, 30, 40]}}]}");
    const auto& occluder = Get<Occluder>(canvas, "Fade/Panel");
    Screen::Resize({960, 540});
    RunFrames();
    // At half scale: left (100 + 10) / 2 = 55, bottom (200 + 40) / 2 = 120, width (400 - 10 - 30)
    // / 2 = 180, height (300 - 20 - 40) / 2 = 120. The insets thus run left, top, right, bottom.
    EXPECT_EQ(occluder.HiddenRect(), (Rect{{55, 120}, {180, 120}}));

    auto& image = Get<Image>(canvas, "Fade/Panel");
    image.SetAlpha(0.99F);
    EXPECT_FALSE(occluder.HiddenRect());
    // Each cause is undone before the next one is tried, so that each check rests on a single
    // cause.
    image.SetAlpha(1);
    Get<CanvasGroup>(canvas, "Fade").SetAlpha(0.5F);
    EXPECT_FALSE(occluder.HiddenRect());
    Get<CanvasGroup>(canvas, "Fade").SetAlpha(1);
    // A turned panel no longer fills an upright rectangle, so it reports none.
    Get<RectTransform>(canvas, "Fade/Panel").SetLocalRotation(Quat(Vec3(0, 0, 0.3F)));
    EXPECT_FALSE(occluder.HiddenRect());
}

} // namespace
