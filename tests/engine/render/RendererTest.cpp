/*
 * Draws small scenes, written as YAML, into an offscreen window and checks single pixels of the
 * result, next to camera and ray tests that set up no window of their own. RendererTest adds the
 * window and a camera to the layers that CameraTest names, and Capture hands back the picture.
 * Sprites, labels, lines and canvas lists are kept between frames, so many tests capture twice
 * after a change: the first picture must show the change, the second must show the same from what
 * was kept. Tests of statistics, of destroyed objects and of the batcher step whole frames with
 * RunFrames instead.
 */
#include "engine/render/Renderer.h"

#include "Pixels.h"
#include "engine/core/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/ActiveList.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLabel.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Occluder.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UILine.h"
#include "support/EngineTest.h"

#include <chrono>
#include <thread>

namespace {

class CameraTest : public EngineTest {
protected:
    // The layer names that the spawned objects and culling masks use are listed here, so the file
    // has to be added before the first Spawn.
    CameraTest() { AddFile("project.yaml", "layers: [Default, Overlay]"); }
};

// The camera stands ten units from the origin, where a unit is ten pixels.
class RendererTest : public CameraTest {
protected:
    // At a field of view of 90 the half angle is 45 degrees, so at distance 10 the view is 20
    // units high over 200 pixels. The camera sees Default alone; a test that puts something on
    // Overlay needs a second camera to show it.
    RendererTest() {
        Engine::Provide(std::make_shared<Window>(WindowOptions{.size = {200, 200}, .offscreen = true}));
        Spawn("{position: [0, 0, -10], Camera: {fieldOfView: 90, cullingMask: [Default]}}");
    }

    static Picture Capture() { return Renderer::Get().Capture(); }

    const Vec2Int middle{100, 100};
};

TEST_F(CameraTest, PointsSurviveTheTripToTheScreenAndBack) {
    const auto& camera = Spawn<Camera>("{position: [1, 5, -8], rotation: [25, 10, 3], Camera: {keepWidth: true}}");
    const Vec3 world(3, 1, 2);
    // Taken before the resize: with keepWidth a new screen shape may change what is seen up and
    // down, but not where a point lies across.
    const float across = camera.WorldToViewport(world).x;
    Screen::Resize({1024, 768});
    EXPECT_NEAR(camera.WorldToViewport(world).x, across, 1e-5F);

    const Vec3 screen = camera.WorldToScreen(world);
    EXPECT_LT(glm::distance(camera.ScreenToWorld(screen), world), 1e-3F);
    // The distance is multiplied straight into the direction, so this holds only if ScreenRay
    // returns a direction of length one.
    const Ray ray = camera.ScreenRay(screen);
    EXPECT_LT(glm::distance(ray.origin + ray.direction * glm::distance(ray.origin, world), world), 1e-3F);
    // The long way round, by hand: dividing by w gives -1 to 1, adding one and halving gives 0 to
    // 1, and the screen size turns that into pixels. It ties the matrices to WorldToScreen, which
    // could otherwise agree with its own inverse and still be wrong.
    const Vec4 clip = camera.Projection() * camera.View() * Vec4(world, 1);
    EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.0F) / 2.0F * Screen::Size(), Vec2(screen)), 0.01F);
}

// The third camera is enabled last of all but has isMain off, so it must be passed over. Once the
// second is destroyed and a frame has run, the main camera falls back to the one enabled before
// it.
TEST_F(CameraTest, TheMainCameraIsTheOneEnabledLast) {
    auto& first = Spawn<Camera>("Camera: {}");
    auto& second = Spawn<Camera>("Camera: {}");
    Spawn("Camera: {isMain: false}");
    EXPECT_EQ(Camera::Main(), &second);
    second.Object().Destroy();
    RunFrames();
    EXPECT_EQ(Camera::Main(), &first);
}

TEST_F(CameraTest, ARayHitsTheNearestEnabledBoxOfItsLayers) {
    // The quarter turn lays the long side along z: 3 times scale 2 is 6 units, from z 6 to 12,
    // which is why the hit further down is expected at 6. Across, the box reaches only 1 unit to
    // each side.
    auto& far =
        Spawn<BoxCollider>("{position: [0, 0, 9], rotation: [0, 90, 0], scale: 2, BoxCollider: {size: [3, 1, 1]}}");
    // A box of no depth must still be hit.
    auto& near = Spawn<BoxCollider>("{layer: Overlay, BoxCollider: {center: [0, 0, 3], size: [1, 1, 0]}}");
    // The direction is five units long on purpose; the hit point must not depend on its length.
    const Ray ray{{0, 0, 0}, {0, 0, 5}};
    EXPECT_EQ(Raycast(ray).value().collider.Get(), &near);
    // The mask leaves out Overlay, so the ray passes through the near box and reaches the one on
    // Default.
    EXPECT_EQ(Raycast(ray, {1}).value().collider.Get(), &far);
    near.SetEnabled(false);
    EXPECT_NEAR(Raycast(ray).value().point.z, 6, 1e-4F);
    // One ray points away, one passes 0.1 beside the box, and one starts inside it: a box does not
    // count as hit from within.
    for (const Ray& miss :
         {Ray{{0, 0, 0}, -Math::Forward}, Ray{{1.1F, 0, 0}, Math::Forward}, Ray{{0, 0, 9}, Math::Up}}) {
        EXPECT_FALSE(Raycast(miss));
    }
}

TEST_F(CameraTest, AnUnknownSpriteIsAFaultInTheContent) {
    EXPECT_ANY_THROW(Spawn("SpriteRenderer: {sprite: ui/nothing}"));
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("there is no sprite 'ui/nothing'")));
}

// Order decides first, then depth, with the nearer sprite on top. A group takes one place among
// the rest by its own order and depth, and its pieces are sorted only among themselves.
TEST_F(RendererTest, SpritesGoByOrderThenDepthAndGroupsStayTogether) {
    Spawn("{position: [0, 0, 1], SpriteRenderer: {sprite: white, color: '#FF0000'}}");
    Spawn("{position: [0, 0, 3], SpriteRenderer: {sprite: white}}");
    EXPECT_TRUE(Shows(Capture(), middle, Red));

    // Body stands nearest the camera, at z -3, yet the group is sorted at z 2 and stays behind the
    // red sprite at 1. Inside the group depth does not count: Head and Body share order 9 and the
    // later sibling, Head, wins, while Cape comes last but has a lower order. Yellow times the
    // cyan tint leaves green; Body or Cape on top would give cyan.
    auto& figure = Spawn(R"({position: [0, 0, 2], SortingGroup: {tint: '#00FFFF'}, children: [
        {name: Body, position: [0, 0, -5], SpriteRenderer: {sprite: white, order: 9}},
        {name: Head, SpriteRenderer: {sprite: white, order: 9, color: '#FFFF00'}},
        {name: Cape, SpriteRenderer: {sprite: white}}]})");
    EXPECT_TRUE(Shows(Capture(), middle, Red));
    figure.GetTransform().SetPosition({0, 0, 0});
    EXPECT_TRUE(Shows(Capture(), middle, Green));

    // The farthest of all, but its order is higher than that of the group and the other sprites.
    Spawn("{position: [0, 0, 4], SpriteRenderer: {sprite: white, color: '#0000FF', order: 1}}");
    EXPECT_TRUE(Shows(Capture(), middle, Blue));
}

// A group far behind draws its piece with it, however near the piece stands.
TEST_F(RendererTest, AGroupDrawsWhatIsBelowItNowAndLetsGoOfWhatLeavesIt) {
    Spawn("{position: [0, 0, 1], SpriteRenderer: {sprite: white, color: '#0000FF'}}");
    // The piece stands at z -0.5, in front of the blue sprite at 1. Red therefore means it was
    // sorted by itself, and blue that it was sorted with its group at z 3.
    SceneObject& group = Spawn(R"({position: [0, 0, 3], SortingGroup: {}, children: [
        {name: Piece, position: [0, 0, -3.5], SpriteRenderer: {sprite: white, color: '#FF0000'}}]})");
    SceneObject& elsewhere = Spawn("{name: Elsewhere}");
    Transform& piece = *group.GetTransform().Find("Piece");
    EXPECT_TRUE(Shows(Capture(), middle, Blue));

    piece.SetParent(elsewhere.GetTransform(), true);
    EXPECT_TRUE(Shows(Capture(), middle, Red));
    piece.SetParent(group.GetTransform(), true);
    EXPECT_TRUE(Shows(Capture(), middle, Blue));

    // With the group off, its pieces must go back among the loose sprites although the hierarchy
    // has not changed.
    group.GetComponent<SortingGroup>()->SetEnabled(false);
    EXPECT_TRUE(Shows(Capture(), middle, Red));
    group.GetComponent<SortingGroup>()->SetEnabled(true);
    EXPECT_TRUE(Shows(Capture(), middle, Blue));

    // A change elsewhere leaves the group as it was.
    Spawn("{name: Other}", &elsewhere.GetTransform());
    EXPECT_TRUE(Shows(Capture(), middle, Blue));
    piece.Object().SetActive(false);
    EXPECT_TRUE(Shows(Capture(), middle, Blue));
    // The parent changes while the piece is off and no picture is taken before it comes back, so
    // both changes have to be noticed together.
    piece.SetParent(elsewhere.GetTransform(), true);
    piece.Object().SetActive(true);
    EXPECT_TRUE(Shows(Capture(), middle, Red));

    // One that leaves while it is off, and is drawn before it comes back.
    piece.SetParent(group.GetTransform(), true);
    EXPECT_TRUE(Shows(Capture(), middle, Blue));
    piece.Object().SetActive(false);
    // These two pictures are taken only for their effect: whatever the renderer keeps of the group
    // is brought up to date while the piece is off, first inside the group and then outside it.
    Capture();
    piece.SetParent(elsewhere.GetTransform(), true);
    Capture();
    piece.Object().SetActive(true);
    EXPECT_TRUE(Shows(Capture(), middle, Red));
}

// The sprite covers 50 to 150 both ways, from the picture's bottom-left corner.
TEST_F(RendererTest, ASpriteLeavesOutWhatLiesBelowItsHiddenLineAndFlipsItWithThePicture) {
    // The line is given in parts of the sprite, 0 to 1 both ways. In pixels it runs from (50, 60)
    // up to (100, 110) and down to (150, 50). At x 60 it lies at 70, so 75 shows and 65 does not;
    // at x 140 it lies at 62, so 65 shows and 56 does not.
    auto& sprite = Spawn<SpriteRenderer>(
        "{scale: 10, SpriteRenderer: {sprite: white, color: '#FF0000', hiddenBelow: [[0, 0.1], [0.5, 0.6], [1, 0]]}}");
    const struct {
        Vec2Int point;
        bool shows;
    } cases[] = {{{100, 140}, true}, {{100, 115}, true}, {{100, 100}, false}, {{60, 75}, true},
                 {{60, 65}, false},  {{140, 65}, true},  {{140, 56}, false},  {{80, 52}, false}};
    for (const bool flipped : {false, true}) {
        sprite.flipX = flipped;
        const Picture picture = Capture();
        for (const auto& [point, shows] : cases) {
            // The sprite is centred on x 100, so a flipped point lies at 200 less its place
            // across.
            const Vec2Int at = flipped ? Vec2Int(200 - point.x, point.y) : point;
            EXPECT_TRUE(Shows(picture, at, shows ? Red : Color::Black())) << at.x << ", " << at.y;
        }
    }
}

// Stands for an opaque panel of the interface.
class FixedOccluder : public ScreenOccluder {
public:
    // Listed under its own address from here until its destructor, so the scope of the object in a
    // test is exactly the time for which it hides anything. A copy would not be listed, yet would
    // try to remove itself, which is why copying is ruled out.
    explicit FixedOccluder(const Rect& rect) : rect(rect) { ActiveList<ScreenOccluder>::Add(this); }
    FixedOccluder(const FixedOccluder&) = delete;
    FixedOccluder& operator=(const FixedOccluder&) = delete;
    ~FixedOccluder() { ActiveList<ScreenOccluder>::Remove(this); }

    // The rect is in screen pixels, from the corner given and up to, but not including, corner
    // plus size.
    std::optional<Rect> HiddenRect() const override { return rect; }

private:
    Rect rect;
};

// Takes the same scene with and without a panel. Outside the panel the two pictures must be equal
// to the last step of colour, so cutting a sprite may not shift its edges or its shading.
TEST_F(RendererTest, SpritesLeaveOutWhatAnOccluderHidesToThePixel) {
    // Tilted away, with outlined art, and with a strip of its own.
    Spawn("{rotation: [50, 20, 0], scale: 10, SpriteRenderer: {sprite: white, color: '#FF0000'}}");
    auto& strip = Spawn<SpriteRenderer>("{position: [1.5, 0, -1], scale: 2, SpriteRenderer: {sprite: white, color: "
                                        "'#0000FF', order: 1, hiddenBelow: [[0, 0], [1, 0.5]]}}");
    const Picture whole = Capture();
    // Stays listed until the test ends, so the triangle counts below are taken with the panel in
    // place too.
    const FixedOccluder panel({{85, 85}, {30, 30}});
    const Picture cut = Capture();
    int shown = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            const bool isHidden = x >= 85 && x < 115 && y >= 85 && y < 115;
            if (!isHidden) {
                ASSERT_EQ(cut.At({x, y}), whole.At({x, y})) << x << ", " << y;
            }
            // Counts the red pixels left outside the panel. Without it two empty pictures would
            // pass the comparison above.
            shown += !isHidden && cut.At({x, y}).r > 0;
        }
    }
    EXPECT_GT(shown, 3000);
    EXPECT_TRUE(Shows(cut, {100, 100}, Color::Black()));
    EXPECT_TRUE(Shows(cut, {87, 112}, Color::Black()));

    // What lies wholly behind it is not drawn at all.
    strip.Object().GetTransform().SetPosition({0, 0, -1});
    RunFrames();
    const int triangles = Renderer::Get().Statistics().triangles;
    strip.Object().SetActive(false);
    RunFrames();
    EXPECT_EQ(Renderer::Get().Statistics().triangles, triangles);
}

// A sprite's cut is kept from one frame to the next, so each of these must still show at once.
TEST_F(RendererTest, AKeptSpriteFollowsItsPlaceColourCameraAndOccluders) {
    auto& sprite = Spawn<SpriteRenderer>("{scale: 4, SpriteRenderer: {sprite: white, color: '#FF0000'}}");
    const auto shows = [](Vec2Int point, Color color) {
        const Picture first = Capture();
        return Shows(first, point, color) && Shows(Capture(), point, color);
    };
    // Inside the sprite once it has moved three units: it is 40 pixels wide, so it then covers 110
    // to 150 across and no longer touches the middle.
    const Vec2Int right{135, 100};
    EXPECT_TRUE(shows(middle, Red));

    sprite.color = Green;
    EXPECT_TRUE(shows(middle, Green));

    sprite.GetTransform().SetPosition({3, 0, 0});
    EXPECT_TRUE(shows(right, Green));
    EXPECT_TRUE(shows(middle, Color::Black()));

    // The sprite itself stays where it is; only the camera moves, which puts it back in the middle
    // of the picture.
    Camera::Main()->GetTransform().SetPosition({3, 0, -10});
    EXPECT_TRUE(shows(middle, Green));
    {
        // Hides 90 to 110 of a sprite that covers 80 to 120, so its rim must still show. Leaving
        // the block takes the panel off the list, and the middle has to come back.
        const FixedOccluder panel({{90, 90}, {20, 20}});
        EXPECT_TRUE(shows(middle, Color::Black()));
        EXPECT_TRUE(shows({80, 100}, Green));
    }
    EXPECT_TRUE(shows(middle, Green));
}

// What a canvas draws is listed once and kept until the hierarchy below it changes.
TEST_F(RendererTest, ACanvasDrawsWhatItsHierarchyHoldsNow) {
    // All three images cover the middle, so its colour tells which is drawn last: later siblings
    // lie on top, and a nested canvas takes its turn among them.
    SceneObject& canvas = Spawn(R"({rect: stretch, Canvas: {}, children: [
        {name: Back, rect: {size: 1000}, Image: {color: '#FF0000'}},
        {name: Front, rect: {size: 1000}, CanvasGroup: {}, Image: {color: '#00FF00'}},
        {name: Inner, rect: stretch, Canvas: {}, children: [{rect: {size: 1000}, Image: {color: '#0000FF'}}]}]})");
    Transform& root = canvas.GetTransform();
    SceneObject& back = root.Find("Back")->Object();
    SceneObject& front = root.Find("Front")->Object();
    auto& inner = Get<Canvas>(canvas, "Inner");
    const auto shows = [this](Color color) {
        const Picture first = Capture();
        return Shows(first, middle, color) && Shows(Capture(), middle, color);
    };
    EXPECT_TRUE(shows(Blue));

    inner.SetEnabled(false);
    EXPECT_TRUE(shows(Green));

    // First among its siblings means drawn first, so Back now covers it.
    front.GetTransform().SetAsFirstSibling();
    EXPECT_TRUE(shows(Red));

    back.SetActive(false);
    EXPECT_TRUE(shows(Green));

    front.GetComponent<CanvasGroup>()->SetAlpha(0);
    EXPECT_TRUE(shows(Color::Black()));

    // Added as the last child, after the inner canvas, so it is drawn on top without any
    // reordering.
    SceneObject& added = Spawn("{rect: {size: 1000}, Image: {color: '#FFFF00'}}", &root);
    EXPECT_TRUE(shows({1, 1, 0}));

    added.SetActive(false);
    inner.SetEnabled(true);
    EXPECT_TRUE(shows(Blue));

    // Back and the added image are off and Front has alpha 0, so nothing is left to draw once the
    // inner canvas is gone.
    inner.Object().Destroy();
    RunFrames();
    EXPECT_TRUE(shows(Color::Black()));
}

// Objects that draw, fade or clip nothing sit between those that do; a fade or a clip still ends where its object does.
TEST_F(RendererTest, AGroupsFadeAndAMasksClipEndWithTheirObjectHoweverDeepTheyLie) {
    // A canvas unit is 1/9.6 of a pixel here, so the two groups cover about 1 to 95 and 105 to 199
    // across. The green image is far larger than its mask and would fill the gap at x 100 if it
    // were not clipped. The blue one follows both groups: a fade that leaked would dim it, and a
    // clip that leaked would cut it off, as it lies above the mask.
    Spawn(R"({rect: stretch, Canvas: {}, children: [{rect: stretch, children: [
        {rect: {pos: [-500, 0], size: 900}, CanvasGroup: {alpha: 0.5}, children: [
            {rect: stretch, children: [{rect: stretch, Image: {color: '#FF0000'}}]}]},
        {rect: {pos: [500, 0], size: 900}, Mask: {}, children: [
            {rect: stretch, children: [{rect: {size: 4000}, Image: {color: '#00FF00'}}]}]},
        {rect: {pos: [0, 800], size: [300, 100]}, Image: {color: '#0000FF'}}]}]})");
    for (int frame = 0; frame < 2; ++frame) {
        const Picture picture = Capture();
        EXPECT_TRUE(Shows(picture, {50, 100}, {0.5F, 0, 0}));
        EXPECT_TRUE(Shows(picture, {150, 100}, Green));
        EXPECT_TRUE(Shows(picture, {100, 100}, Color::Black()));
        EXPECT_TRUE(Shows(picture, {100, 183}, Blue));
    }
}

TEST_F(RendererTest, ACubeHidesWhatIsBehindItButNotWhatAnOverlayCameraSees) {
    // Seen from the camera the front face lies at distance 8 and covers 75 to 125. The sprite
    // stands inside the cube, so the cube hides its middle even though its order is higher, and it
    // shows only beside the cube, as at x 140.
    Spawn("{scale: 4, MeshRenderer: {mesh: meshes/cube, material: {color: '#FF0000', shading: 0}}}");
    Spawn("{scale: 10, SpriteRenderer: {sprite: white, color: '#00FF00', order: 1}}");
    Spawn("{layer: Overlay, position: [0, 0, 5], MeshRenderer: {mesh: meshes/quad, material: {color: '#0000FF', "
          "shading: 0}}}");
    EXPECT_TRUE(Shows(Capture(), middle, Red));
    EXPECT_TRUE(Shows(Capture(), {140, 100}, Green));

    // Drawn after the first camera. The quad lies behind the cube at z 5 and still shows, so the
    // depth of the first camera no longer counts; the green pixel stays, so the picture is not
    // cleared in between.
    Spawn("{position: [0, 0, -10], Camera: {depth: 1, cullingMask: [Overlay]}}");
    EXPECT_TRUE(Shows(Capture(), middle, Blue));
    EXPECT_TRUE(Shows(Capture(), {140, 100}, Green));
}

TEST_F(RendererTest, FogThickensByItsModeUntilASceneLoads) {
    Spawn("SpriteRenderer: {sprite: white, color: '#FF0000'}");
    Spawn("{position: [2, 0, 0], SpriteRenderer: {sprite: white, color: '#FF0000', fog: false}}");
    // The sprite is 10 units away and these are the parts of its own colour left. Linear gives (25
    // - 10) / (25 - 5) = 0.75; the others raise e to -(0.05 * 10) = -0.5, and to minus its square,
    // -0.25. The rest is the fog's blue.
    const std::pair<FogMode, float> cases[] = {{FogMode::Linear, 0.75F},
                                               {FogMode::Exponential, std::exp(-0.5F)},
                                               {FogMode::ExponentialSquared, std::exp(-0.25F)}};
    for (const auto& [mode, clarity] : cases) {
        Fog::Current() = {.enabled = true, .mode = mode, .color = Blue, .density = 0.05F, .start = 5, .end = 25};
        EXPECT_TRUE(Shows(Capture(), middle, {clarity, 0, 1 - clarity}));
        EXPECT_TRUE(Shows(Capture(), {120, 100}, Red));
    }
    AddFile("scenes/Empty.yaml", "objects: []");
    // The spawned sprites outlive the load, so the middle turning pure red can only come from the
    // fog being reset.
    LoadScene("Empty");
    EXPECT_TRUE(Shows(Capture(), middle, Red));
}

TEST_F(RendererTest, AnArrivingSceneHasTheSpritesItShowsPaintedAheadHoweverLarge) {
    AddFile("scenes/Before.yaml", "objects: [{SpriteRenderer: {sprite: village/ground}}]");
    AddFile("scenes/After.yaml", "objects: [{SpriteRenderer: {sprite: village/backdrop}}]");
    LoadScene("Before");
    const auto& sprites = Engine::Service<SpriteLibrary>();
    const Sprite& backdrop = *sprites.Find("village/backdrop");
    // The test is about a picture above the usual limit of area, so it stops here if the content
    // no longer has one that large.
    ASSERT_GT(backdrop.size.x * backdrop.size.y, AtlasAhead::LargestArea);
    Batcher& batcher = Engine::Service<Window>().GetBatcher();

    // The frame that brings it draws nothing, and leaves the thread to paint what the next one will.
    LoadScene("After");
    // The painting happens on another thread. The limit keeps a painter that never becomes idle
    // from hanging the run; the checks after the loop fail instead.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!batcher.Ahead().IsIdle() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GT(batcher.Ahead().Bytes(), 0U);
    // The scene that leaves is not drawn again.
    EXPECT_FALSE(batcher.Ahead().Take(reinterpret_cast<std::uintptr_t>(sprites.Find("village/ground"))));
    RunFrames();
    // Sprites are known to the batcher by their address. The frame moved the picture painted ahead
    // into the batcher, and nothing may be left waiting, since a leftover would be a picture
    // nobody draws.
    EXPECT_TRUE(batcher.Holds(reinterpret_cast<std::uintptr_t>(&backdrop)));
    EXPECT_EQ(batcher.Ahead().Bytes(), 0U);
}

TEST_F(RendererTest, AnArrivingSceneHasItsTextsPaintedAheadHiddenOnesTooInTheLooksTheyAreDrawnIn) {
    // Numbers and signs are painted ahead in every look, so these texts are drawn with all that was painted.
    AddFile("scenes/Before.yaml", "objects: []");
    AddFile("scenes/Texts.yaml", R"(objects: [{name: Texts, rect: stretch, Canvas: {}, children: [
        {name: Plain, rect: {size: [1000, 100]}, Label: {text: '+0123456789-', style: {size: 30}}},
        {name: Hidden, active: false, rect: {size: [1000, 100]},
         Label: {text: '-9876543210+', style: {size: 20, italic: true, outline: 0.1, shadow: 0.1}}}]}])");
    LoadScene("Before");
    Scene& scene = LoadScene("Texts");
    Batcher& batcher = Engine::Service<Window>().GetBatcher();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!batcher.Ahead().IsIdle() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    WantedGlyphs hidden;
    // Without a batcher the label lists every glyph it needs; with one, as at the end of the test,
    // only those the batcher does not hold yet.
    Get<Label>(scene.Root().Object(), "Texts/Hidden").WantGlyphs(nullptr, hidden);
    // The outline's and the face's; the shadow is drawn with the outline's.
    ASSERT_EQ(hidden.pictures.size(), 2 * 12U);
    for (const AtlasAhead::Wanted& glyph : hidden.pictures) {
        // Taking a picture also removes it from those waiting. The hidden label is never drawn, so
        // unless its pictures were taken here the count of bytes could not come down to 0 after
        // the frame.
        EXPECT_TRUE(batcher.Ahead().Take(glyph.key));
    }

    // The glyphs that are drawn are those that were painted.
    RunFrames();
    // Had a key differed between the painting ahead and the drawing, the glyph would be painted
    // again during the frame and counted here.
    EXPECT_EQ(Renderer::Get().Statistics().paintedHere, 0);
    EXPECT_EQ(batcher.Ahead().Bytes(), 0U);
    WantedGlyphs missing;
    Get<Label>(scene.Root().Object(), "Texts/Plain").WantGlyphs(&batcher, missing);
    EXPECT_TRUE(missing.pictures.empty());
}

TEST_F(RendererTest, WorldTextShowsItsMarkup) {
    Spawn("{scale: 10, WorldText: {text: '<color=#00FF00>I', style: {size: 100}}}");
    EXPECT_TRUE(Shows(Capture(), middle, Green));
}

TEST_F(RendererTest, AKeptLabelFollowsItsColourPlaceTextAndTheAtlas) {
    auto& label = Get<Label>(Spawn(R"({rect: stretch, Canvas: {}, children: [{name: Text, rect: {size: 1900},
        Label: {text: I, color: '#00FF00', style: {size: 1500, outline: 0.03, outlineColor: '#0000FF'}}}]})"),
                             "Text");
    // A text is drawn as it is the first time, and from what was kept the second.
    const auto shows = [](Vec2Int point, Color color) {
        const Picture first = Capture();
        return Shows(first, point, color) && Shows(Capture(), point, color);
    };
    // 600 canvas units at 9.6 to the pixel are 62.5 pixels, the distance the label is moved below.
    const Vec2Int moved = middle + Vec2Int(62, 0);
    EXPECT_TRUE(shows(middle, Green));

    label.SetColor(Red);
    EXPECT_TRUE(shows(middle, Red));

    label.GetRectTransform().SetAnchoredPosition({600, 0});
    EXPECT_TRUE(shows(moved, Red));
    EXPECT_TRUE(shows(middle, Color::Black()));

    // Every glyph is painted again, at another place in the atlas.
    Batcher& batcher = Engine::Service<Window>().GetBatcher();
    // Empties the atlas and then fills its first place with a large blue picture, so the glyphs
    // land elsewhere. A label that still used its old places in the atlas would show blue or
    // nothing instead of red.
    batcher.ReleaseTextures();
    batcher.Region(1, [] { return Picture::Blank({400, 400}, Color32::From(Blue)); });
    EXPECT_TRUE(Shows(Capture(), moved, Red));

    // The gap between the two letters now lies where the single stem was.
    label.SetText("I I");
    EXPECT_TRUE(shows(moved, Color::Black()));
    label.SetText("I");
    EXPECT_TRUE(shows(moved, Red));
}

// A graphic in one colour is built white and tinted as it is drawn, so a new colour alone must still show at once;
// characters with colours of their own keep them, and take only the label's alpha.
TEST_F(RendererTest, AKeptGraphicShowsANewColourAlphaOrRectAtOnceAndCharactersKeepTheirOwnColours) {
    SceneObject& canvas = Spawn(R"({rect: stretch, Canvas: {}, children: [
        {name: Back, rect: {pos: [-500, 0], size: 900}, Image: {color: '#FF0000'}},
        {name: Text, rect: {pos: [500, 0], size: 900}, RichText: {text: '<color=#00FF00>I', style: {size: 800}}}]})");
    auto& image = Get<Image>(canvas, "Back");
    auto& label = Get<Label>(canvas, "Text");
    const Vec2Int left{50, 100};
    const Vec2Int right{150, 100};
    struct Step {
        Color imageColor;
        Color labelColor;
        Color left;
        Color right;
    };
    // Each row sets both colours and then names what must show on the left and right. A red or
    // blue label leaves the text green, while an alpha of 0.5 halves it over black. The row with
    // alpha 0 is followed by an opaque one, so an image that was not drawn at all must also come
    // back.
    const Step steps[] = {
        {Red, Color::White(), Red, Green},
        {Blue, Red, Blue, Green},
        {Blue.WithAlpha(0.5F), Color::White().WithAlpha(0.5F), {0, 0, 0.5F}, {0, 0.5F, 0}},
        {Color::White(), Blue, Color::White(), Green},
        {Red.WithAlpha(0), Color::White(), Color::Black(), Green},
        {Green, Color::White(), Green, Green},
    };
    for (const Step& step : steps) {
        image.SetColor(step.imageColor);
        label.SetColor(step.labelColor);
        for (int frame = 0; frame < 2; ++frame) {
            const Picture picture = Capture();
            EXPECT_TRUE(Shows(picture, left, step.left)) << frame;
            EXPECT_TRUE(Shows(picture, right, step.right)) << frame;
        }
    }
    EXPECT_TRUE(image.ColorsAtDraw());
    EXPECT_FALSE(label.ColorsAtDraw());

    // A new rect still builds the mesh anew.
    const Vec2Int edge{20, 100};
    // Shows that the image does reach this far at first, about 1 to 95 across; after the new size
    // it covers only some 43 to 53, which leaves out x 20 but keeps x 50.
    EXPECT_TRUE(Shows(Capture(), edge, Green));
    image.GetRectTransform().SetSizeDelta({100, 100});
    for (int frame = 0; frame < 2; ++frame) {
        const Picture picture = Capture();
        EXPECT_TRUE(Shows(picture, edge, Color::Black())) << frame;
        EXPECT_TRUE(Shows(picture, left, Green)) << frame;
    }
}

// A line keeps what the batcher made of it while it stands still, so a new colour, new points or a move must still
// show at once, and the frame after.
TEST_F(RendererTest, AKeptLineFollowsItsColourPointsAndPlace) {
    // The rect has no size, so the line's extent comes from its points alone: 300 units either way
    // is about 31 pixels, from 69 to 131, and it is some 10 pixels thick.
    SceneObject& canvas = Spawn(R"({rect: stretch, Canvas: {}, children: [
        {name: Line, rect: {size: 0}, UILine: {points: [[-300, 0], [300, 0]], thickness: 100, color: '#FF0000'}}]})");
    auto& line = Get<UILine>(canvas, "Line");
    const Vec2Int above{100, 150};
    const Vec2Int left{30, 100};
    // Returns the first mismatch with its frame, which tells a change that was missed (frame 0)
    // from one that was lost again in what was kept (frame 1).
    const auto shows = [](std::initializer_list<std::pair<Vec2Int, Color>> expected) {
        for (int frame = 0; frame < 2; ++frame) {
            const Picture picture = Capture();
            for (const auto& [point, color] : expected) {
                if (!Shows(picture, point, color)) {
                    return testing::AssertionFailure() << "frame " << frame << ", " << point.x << ", " << point.y;
                }
            }
        }
        return testing::AssertionSuccess();
    };
    EXPECT_TRUE(shows({{middle, Red}, {above, Color::Black()}, {left, Color::Black()}}));

    line.SetColor(Green);
    EXPECT_TRUE(shows({{middle, Green}, {left, Color::Black()}}));

    line.SetPoints({{-900, 0}, {900, 0}});
    EXPECT_TRUE(shows({{left, Green}}));

    line.SetPoints({{0, -900}, {0, 900}});
    EXPECT_TRUE(shows({{above, Green}, {left, Color::Black()}}));

    // 672 units are 70 pixels, which carries the upright line from x 100 to x 30.
    line.GetRectTransform().SetAnchoredPosition({-672, 0});
    EXPECT_TRUE(shows({{left, Green}, {middle, Color::Black()}}));

    line.SetColor(Blue.WithAlpha(0));
    EXPECT_TRUE(shows({{left, Color::Black()}}));
}

TEST_F(RendererTest, DebugViewsLastOneFrame) {
    // Added while the lines are off, so it must be dropped rather than held back; it would
    // otherwise cross (100, 130).
    DebugLines::AddLine({{0, -5, 0}, {0, 5, 0}, Blue});
    DebugLines::SetOn(true);
    // Ends at z -20, behind the camera, so it has to be cut before it is projected. A quarter of
    // the way along it is at x -1.5 and distance 5, which is 30 pixels left of the middle.
    DebugLines::AddLine({{-5, 0, 0}, {9, 0, -20}, Red});
    DebugLabel::Show({.text = "x2", .rect = {{0, 0}, {200, 25}}, .background = Green});
    EXPECT_TRUE(Shows(Capture(), {70, 100}, Red));
    EXPECT_TRUE(Shows(Capture(), {100, 130}, Color::Black()));
    // The third picture since the label was shown: taking pictures does not use the debug views
    // up, only a finished frame does.
    EXPECT_TRUE(Shows(Capture(), {5, 5}, Green));
    RunFrames();
    EXPECT_EQ(Renderer::Get().Statistics().drawCalls, 0);
}

TEST_F(RendererTest, NothingIsLoadedOrDrawnWhileDrawingIsOff) {
    Spawn("SpriteRenderer: {sprite: white}");
    Renderer::Get().SetDrawing(false);
    RunFrames();
    // Stronger than counting draw calls: the sprite's texture must not even have been loaded.
    // Switching drawing on again has to catch up by itself in the next frame.
    EXPECT_EQ(Engine::Service<Window>().GetBatcher().TextureBytes(), 0U);
    Renderer::Get().SetDrawing(true);
    RunFrames();
    EXPECT_EQ(Renderer::Get().Statistics().drawCalls, 1);
}

} // namespace
