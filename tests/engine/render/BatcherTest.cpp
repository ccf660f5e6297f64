#include "Pixels.h"
#include "engine/core/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextLayout.h"

#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <thread>

namespace {

class BatcherTest : public testing::Test {
protected:
    BatcherTest() {
        sprites.Add("baked-fixtures");
        batcher.BeginFrame(Screen::Size());
        batcher.Clear(Color::Black());
    }

    void Mask(const Rect& rect) { batcher.PushMask(MakeQuad(rect), QuadIndices, nullptr, Mat4(1)); }

    // A frame under a view, with the panel hiding what lies behind it when it is given.
    void BeginFrame(const Mat4& view, const Rect* panel) {
        batcher.BeginFrame(Screen::Size());
        batcher.Clear(Color::Black());
        batcher.SetView(view);
        if (panel != nullptr) {
            batcher.SetOccluders(std::span(panel, 1));
        }
    }

    Engine engine;
    Window window{{.size = {200, 100}, .offscreen = true}};
    Batcher& batcher = window.GetBatcher();
    SpriteLibrary sprites;
    const Rect everything{{0, 0}, {200, 100}};
};

TEST_F(BatcherTest, ABakedSpriteKeepsItsMeasuresAndBlendsUpright) {
    const Sprite* flag = sprites.Find("fixture/flag");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->size, Vec2(40, 20));
    EXPECT_EQ(flag->pivot, Vec2(10, 5));
    EXPECT_EQ(flag->border.Total(), Vec2(4, 6));

    batcher.DrawRect(everything, nullptr, {.tint = Green});
    batcher.DrawRect({{0, 0}, {50, 100}}, flag);
    batcher.DrawRect({{50, 0}, {50, 100}}, flag, {.tint = Color().WithAlpha(0.5F)});
    batcher.DrawRect({{100, 0}, {50, 100}}, flag, {.additive = true});
    const Picture picture = batcher.ReadPixels();
    EXPECT_TRUE(Shows(picture, {0, 99}, Red));
    EXPECT_TRUE(Shows(picture, {49, 0}, {0, 0.5F, 0.5F}));
    EXPECT_TRUE(Shows(picture, {75, 80}, {0.5F, 0.5F, 0}));
    EXPECT_TRUE(Shows(picture, {125, 20}, {0, 1, 0.5F}));
    EXPECT_EQ(batcher.Statistics().drawCalls, 1);
}

TEST_F(BatcherTest, MasksNestAndLeaveNothingBehind) {
    Mask({{0, 0}, {100, 100}});
    Mask({{50, 0}, {100, 50}});
    batcher.DrawRect(everything, nullptr, {.tint = Red});
    batcher.PopMask();
    batcher.DrawRect(everything, nullptr, {.tint = Green, .additive = true});
    batcher.PopMask();
    batcher.DrawRect(everything, nullptr, {.tint = Blue, .additive = true});
    const Picture picture = batcher.ReadPixels();
    EXPECT_TRUE(Shows(picture, {75, 25}, {1, 1, 1}));
    EXPECT_TRUE(Shows(picture, {75, 75}, {0, 1, 1}));
    EXPECT_TRUE(Shows(picture, {125, 25}, Blue));
}

TEST_F(BatcherTest, SpritesAndLabelsShareOneDrawCall) {
    TextLayout label;
    for (int i = 0; i < 300; ++i) {
        batcher.DrawRect({{i, 0}, {8, 8}}, sprites.Find("fixture/flag"), {.additive = i % 2 == 0});
        label.SetText(fmt::format("Label {}", i), {.font = Typeface(i % 3), .outline = 0.1F, .shadow = 0.1F});
        label.Arrange(everything);
        label.Draw(batcher, {}, 1);
    }
    batcher.EndFrame();
    EXPECT_EQ(batcher.Statistics().drawCalls, 1);
}

TEST_F(BatcherTest, AnOutlineFollowsItsMovedAndRecolouredCharacter) {
    TextLayout text;
    text.SetText("I", {.size = 80, .outline = 0.15F, .outlineColor = Blue});
    text.Arrange({{0, 0}, {100, 100}});
    std::vector mesh(text.Vertices().begin(), text.Vertices().end());
    for (Vertex& vertex : mesh) {
        vertex.position.x += 100;
        vertex.color = Color32::From(Red);
    }
    text.Draw(batcher, mesh, text.Indices(), {}, 1);
    const Picture picture = batcher.ReadPixels();
    EXPECT_TRUE(Shows(picture, {149, 50}, Red));
    EXPECT_TRUE(Shows(picture, {137, 50}, Blue));
    EXPECT_TRUE(Shows(picture, {37, 50}, Color::Black()));
}

// A text drawn again from what it kept, its layers together where one tint serves them, looks exactly as the same
// text drawn a layer and a character at a time, whatever its layers' colours, its tint and its characters' own colours.
TEST_F(BatcherTest, AKeptTextLooksExactlyAsOneDrawnALayerAtATime) {
    const MarkupSheet sheet{{&Sprite::White()}, {}};
    const struct {
        std::string_view text;
        Color outline;
        Color shadow;
        Color tint;
        // Gives every other character a colour of its own, as the text's effects do.
        bool recolours;
    } cases[] = {
        {"Gold 12", Color::Black(), Color::Black(), {1, 0.8F, 0.2F}, false},
        {"Gold 12", Blue, Red, Color::White(), false},
        {"Gold 12", Blue, Red.WithAlpha(0.5F), Green.WithAlpha(0.6F), false},
        {"Gold 12", Color::Black(), Color::Black().WithAlpha(0.4F), Color::White().WithAlpha(0.3F), true},
        {"Go<sprite index=0>ld 12", Color::Black(), Blue, {0.5F, 0.5F, 1}, false},
        {"Go<sprite index=0>ld 12", {0.3F, 0.2F, 0.1F}, Color::Black(), Color::White(), true},
    };
    for (const auto& look : cases) {
        TextLayout text;
        text.SetText(
            look.text,
            {.size = 40, .outline = 0.1F, .outlineColor = look.outline, .shadow = 0.08F, .shadowColor = look.shadow},
            &sheet);
        text.Arrange(everything);
        std::vector mesh(text.Vertices().begin(), text.Vertices().end());
        for (std::size_t i = 0; look.recolours && i < mesh.size(); ++i) {
            mesh[i].color = i % 8 < 4 ? Color32{200, 40, 90, 180} : mesh[i].color;
        }
        const DrawState state{.matrix = glm::translate(Mat4(1), Vec3(3, 4, 0)), .tint = look.tint};
        batcher.BeginFrame(Screen::Size());
        batcher.Clear(Color::Black());
        text.Draw(batcher, mesh, text.Indices(), state, 1);
        const Picture expected = batcher.ReadPixels();
        // The first draw is not kept, the second keeps it and the third draws what was kept, in place.
        for (int frame = 0; frame < 3; ++frame) {
            batcher.BeginFrame(Screen::Size());
            batcher.Clear(Color::Black());
            text.Draw(batcher, mesh, text.Indices(), state, 1, 1);
            EXPECT_EQ(batcher.ReadPixels().pixels, expected.pixels) << look.text << " " << frame;
        }
    }
}

// A kept text shows at once a new tint, place, mesh, text or arrangement, and glyphs that moved in the atlas.
TEST_F(BatcherTest, AKeptTextShowsEachChangeAtOnce) {
    TextLayout text;
    const TextFormat format{.size = 40, .outline = 0.1F, .outlineColor = Blue, .shadow = 0.08F};
    text.SetText("Keep 40", format);
    std::vector<Vertex> mesh;
    std::uint64_t version = 0;
    DrawState state{.tint = Color::White()};
    const auto arrange = [&](const TextOptions& options) {
        text.Arrange(everything, options);
        mesh.assign(text.Vertices().begin(), text.Vertices().end());
        ++version;
    };
    arrange({});
    const std::vector<std::pair<std::string_view, std::function<void()>>> changes{
        {"as it was", [] {}},
        {"tinted", [&] { state.tint = Red; }},
        {"faded", [&] { state.tint = Red.WithAlpha(0.5F); }},
        {"tinted where no one tint serves every layer", [&] { state.tint = {0.3F, 0.7F, 0.9F}; }},
        {"white again", [&] { state.tint = Color::White(); }},
        {"moved", [&] { state.matrix = glm::translate(Mat4(1), Vec3(-20, 10, 0)); }},
        {"recoloured in its mesh",
         [&] {
             mesh[0].color = mesh[1].color = Color32{0, 255, 0, 255};
             ++version;
         }},
        {"set anew", [&] { text.SetText("Kept 41", format), arrange({}); }},
        {"half shown", [&] { arrange({.shownCharacters = 3}); }},
        {"with its glyphs elsewhere in the atlas",
         [&] {
             batcher.ReleaseTextures();
             batcher.Region(1, [] { return Picture::Blank({300, 300}, Color32::From(Green)); });
         }},
    };
    for (const auto& [change, make] : changes) {
        make();
        for (int frame = 0; frame < 3; ++frame) {
            batcher.BeginFrame(Screen::Size());
            batcher.Clear(Color::Black());
            text.Draw(batcher, mesh, text.Indices(), state, 1, version);
            const Picture kept = batcher.ReadPixels();
            batcher.BeginFrame(Screen::Size());
            batcher.Clear(Color::Black());
            text.Draw(batcher, mesh, text.Indices(), state, 1);
            EXPECT_EQ(kept.pixels, batcher.ReadPixels().pixels) << change << " " << frame;
        }
    }
}

TEST_F(BatcherTest, TheAtlasGrowsOverflowsAndShrinksWithoutSpoilingAFrame) {
    constexpr int Count = 50;
    const auto shade = [](int i) { return Color{static_cast<float>(i) / Count, 0.5F, 0, 0.9F}; };
    for (int i = 0; i < Count; ++i) {
        const auto& region = batcher.Region(i, [&] { return Picture::Blank({700, 1000}, Color32::From(shade(i))); });
        batcher.Draw(MakeQuad({{i * 4, 0}, {4, 4}}), QuadIndices, region, {});
    }
    const Picture picture = batcher.ReadPixels();
    for (int i = 0; i < Count; ++i) {
        EXPECT_TRUE(Shows(picture, {i * 4 + 2, 2}, shade(i))) << i;
    }
    for (int frame = 0; frame < 1000; ++frame) {
        batcher.EndFrame();
    }
    EXPECT_LT(batcher.TextureBytes(), 12'000'000U);
}

TEST_F(BatcherTest, APictureIsPaintedAgainOnlyOnceTheAtlasHasLetItGo) {
    int paints = 0;
    const auto draw = [&](Atlas::Key key, Vec2Int size) {
        const auto& region = batcher.Region(key, [&] {
            ++paints;
            return Picture::Blank(size, Color32::From(Blue));
        });
        batcher.Draw(MakeQuad(everything), QuadIndices, region, {});
    };
    // One large enough for a texture of its own, which goes once unused for long, and one on the shared page.
    draw(7, {1200, 1100});
    draw(8, {10, 10});
    draw(7, {1200, 1100});
    EXPECT_EQ(paints, 2);
    for (int frame = 0; frame < 700; ++frame) {
        batcher.EndFrame();
    }
    draw(8, {10, 10});
    EXPECT_EQ(paints, 2);
    draw(7, {1200, 1100});
    EXPECT_EQ(paints, 3);
    batcher.ReleaseTextures();
    draw(8, {10, 10});
    EXPECT_EQ(paints, 4);
    EXPECT_TRUE(Shows(batcher.ReadPixels(), {100, 50}, Blue));
}

TEST_F(BatcherTest, KeptTrianglesAreWrittenAgainWhereOthersTookTheirPlace) {
    struct Piece {
        Quad quad;
        Color color;
        KeptTriangles kept;
    };
    std::array<Piece, 3> pieces{Piece{MakeQuad({{0, 0}, {60, 100}}), Red, {}},
                                Piece{MakeQuad({{70, 0}, {60, 100}}), Green, {}},
                                Piece{MakeQuad({{140, 0}, {60, 100}}), Blue, {}}};
    // Frames in turn, each of them drawing some of the pieces in this order. A frame that is left out, or drawn later,
    // moves the others into its place. A frame of no piece draws a speck instead, into the place of the first.
    const std::vector<std::vector<std::size_t>> frames{{0, 1, 2}, {1, 2}, {0, 1, 2}, {}, {0, 1, 2}, {2, 0}, {0, 1, 2}};
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        const std::vector<std::size_t>& drawn = frames[frame];
        batcher.BeginFrame(Screen::Size());
        batcher.Clear(Color::Black());
        if (drawn.empty()) {
            batcher.Draw(MakeQuad({{0, 0}, {1, 1}}), QuadIndices, nullptr, {.tint = Color::Black()});
        }
        for (const std::size_t i : drawn) {
            batcher.Draw(pieces.at(i).quad, QuadIndices, nullptr, {.tint = pieces.at(i).color}, pieces.at(i).kept, 1);
        }
        const Picture picture = batcher.ReadPixels();
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Color expected = std::ranges::find(drawn, i) != drawn.end() ? pieces.at(i).color : Color::Black();
            EXPECT_TRUE(Shows(picture, {static_cast<int>(30 + 70 * i), 50}, expected)) << frame << " " << i;
        }
    }
}

// A camera that moves in every frame sets a view never seen before each time; what is drawn on the screen around it
// must still be found in place, rather than be worked out again because the screen's view was forgotten.
TEST_F(BatcherTest, KeptTrianglesUnderAViewThatComesBackEachFrameStayInPlaceWhileOthersChange) {
    KeptTriangles camera;
    KeptTriangles screen;
    std::uint64_t screenView = 0;
    for (int frame = 0; frame < 12; ++frame) {
        batcher.BeginFrame(Screen::Size());
        batcher.Clear(Color::Black());
        // One or two shaking cameras a frame, each with a view of its own.
        for (int shaken = 0; shaken <= frame % 2; ++shaken) {
            batcher.SetView(glm::translate(Mat4(1), Vec3(0.001F * static_cast<float>(2 * frame + shaken), 0, 0)));
            batcher.Draw(MakeQuad({{0, 0}, {1, 1}}), QuadIndices, nullptr, {.tint = Blue}, camera, 1);
        }
        batcher.SetScreenSpace();
        batcher.Draw(MakeQuad({{0, 0}, {60, 100}}), QuadIndices, nullptr, {.tint = Red}, screen, 1);
        EXPECT_TRUE(Shows(batcher.ReadPixels(), {30, 50}, Red)) << frame;
        batcher.EndFrame();
        if (frame == 0) {
            screenView = screen.look.view;
        }
        EXPECT_EQ(screen.look.view, screenView) << frame;
        EXPECT_NE(camera.look.view, screenView) << frame;
    }
}

// What waits to be drawn is drawn early when the atlas page grows or is emptied; kept triangles collected before and
// after that still show where they belong in that frame and the next ones.
TEST_F(BatcherTest, KeptTrianglesShowWhenTheAtlasGrowsOrEmptiesInTheMiddleOfAFrame) {
    enum class Midway : std::uint8_t { Nothing, Grow, Empty };
    std::array<std::pair<Color, KeptTriangles>, 3> pieces{
        std::pair(Red, KeptTriangles()), std::pair(Green, KeptTriangles()), std::pair(Blue, KeptTriangles())};
    const auto draw = [&](std::size_t i) {
        batcher.Draw(MakeQuad({{static_cast<float>(70 * i), 0}, {60, 100}}), QuadIndices, nullptr,
                     {.tint = pieces.at(i).first}, pieces.at(i).second, 1);
    };
    const auto speck = [&](const AtlasRegion& region) {
        batcher.Draw(MakeQuad({{64, 0}, {2, 2}}), QuadIndices, region, {});
    };
    using enum Midway;
    const std::array frames{Nothing, Nothing, Grow, Nothing, Grow, Grow, Empty, Nothing, Grow, Empty, Nothing, Nothing};
    Atlas::Key wide = 1000;
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        batcher.BeginFrame(Screen::Size());
        batcher.Clear(Color::Black());
        draw(0);
        // A picture with a texture of its own ends the batch, so that the one still collected midway starts further on.
        speck(batcher.Region(7, [] { return Picture::Blank({1200, 1100}, Color32::From(Red)); }));
        draw(1);
        if (frames.at(frame) == Grow) {
            // See-through, so that it shares the page, and too wide to lie beside another: each grows the page.
            speck(
                batcher.Region(wide++, [] { return Picture::Blank({2100, 560}, Color32::From(Red.WithAlpha(0.5F))); }));
        } else if (frames.at(frame) == Empty) {
            batcher.ReleaseTextures();
        }
        draw(2);
        const Picture picture = batcher.ReadPixels();
        batcher.EndFrame();
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_TRUE(Shows(picture, {static_cast<int>(30 + 70 * i), 50}, pieces.at(i).first)) << frame << " " << i;
        }
    }
}

// A kept shape is made again whenever its sprite, its place or the atlas has changed, and whenever an occluder may take
// a part of it. The flag is red at its top left and half see-through blue at its bottom right.
TEST_F(BatcherTest, AKeptShapeFollowsItsSpritePlaceOccludersAndTheAtlas) {
    const Sprite* flag = sprites.Find("fixture/flag");
    constexpr Color Flagged{0, 0, 0.5F};
    const Rect panel{{90, 0}, {40, 100}};
    // Before the frame, the atlas page grows, or is emptied and another picture takes the flag's place.
    enum class AtlasChange : std::uint8_t { AsItWas, Grown, Emptied };
    using enum AtlasChange;
    const struct {
        const Sprite* sprite;
        float x;
        bool isOccluded;
        AtlasChange atlas;
        Color topLeft;
        Color bottomRight;
    } frames[] = {{flag, 0, false, AsItWas, Red, Flagged},
                  {flag, 0, false, AsItWas, Red, Flagged},
                  {nullptr, 0, false, AsItWas, Color(), Color()},
                  {flag, 100, false, AsItWas, Red, Flagged},
                  {flag, 100, true, AsItWas, Color::Black(), Flagged},
                  {flag, 40, true, AsItWas, Red, Flagged},
                  {flag, 60, true, AsItWas, Red, Color::Black()},
                  {flag, 60, false, AsItWas, Red, Flagged},
                  {flag, 60, false, Grown, Red, Flagged},
                  {flag, 60, false, Emptied, Red, Flagged},
                  {flag, 60, false, AsItWas, Red, Flagged}};
    KeptShape kept;
    Atlas::Key wide = 1000;
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        const auto& frame = frames[i];
        if (frame.atlas == Grown) {
            batcher.Region(wide++, [] { return Picture::Blank({2100, 560}, Color32::From(Green.WithAlpha(0.5F))); });
        } else if (frame.atlas == Emptied) {
            batcher.ReleaseTextures();
            batcher.Region(1, [] { return Picture::Blank({40, 20}, Color32::From(Green)); });
        }
        batcher.BeginFrame(Screen::Size());
        batcher.Clear(Color::Black());
        if (frame.isOccluded) {
            batcher.SetOccluders(std::span(&panel, 1));
        }
        batcher.DrawRect({{0, 0}, {50, 100}}, frame.sprite, {.matrix = glm::translate(Mat4(1), Vec3(frame.x, 0, 0))},
                         &kept);
        const Picture picture = batcher.ReadPixels();
        batcher.EndFrame();
        const int x = static_cast<int>(frame.x);
        EXPECT_TRUE(Shows(picture, {x + 1, 98}, frame.topLeft)) << i;
        EXPECT_TRUE(Shows(picture, {x + 48, 1}, frame.bottomRight)) << i;
        EXPECT_TRUE(Shows(picture, {x == 0 ? 101 : 1, 50}, Color::Black())) << i;
    }
}

// Kept triangles and a kept shape draw just what they would if they were drawn anew: when they only move, under their
// own matrix or under a view that moves, when they also turn or grow, when their tint changes, when what is drawn
// before them grows or shrinks, and when they move under an occluder.
TEST_F(BatcherTest, KeptTrianglesAndShapesDrawWhatTheyWouldIfDrawnAnew) {
    const Sprite* flag = sprites.Find("fixture/flag");
    const Mat4 screen{{2 / 200.0F, 0, 0, 0}, {0, 2 / 100.0F, 0, 0}, {0, 0, 0, 0}, {-1, -1, 0, 1}};
    const auto at = [](float x, float y) { return glm::translate(Mat4(1), Vec3(x, y, 0)); };
    const Mat4 turned = glm::rotate(Mat4(1), 0.3F, Vec3(0, 0, 1));
    const Mat4 grown = glm::scale(Mat4(1), Vec3(1, 1.25F, 1));
    const Color faded{1, 0.5F, 0.25F, 0.75F};
    const Rect panel{{150, 0}, {50, 100}};
    const struct {
        Mat4 matrix;
        Color tint;
        // How many specks are drawn before them.
        int specks;
        Mat4 view;
        bool isOccluded;
    } frames[] = {{at(20, 10), Color(), 2, screen, false},
                  {at(33.25F, 12.5F), Color(), 2, screen, false},
                  {at(33.25F, 12.5F), Color(), 2, screen, false},
                  {at(35.1F, 12.5F), Color(), 5, screen, false},
                  {at(35.1F, 12.5F), Color(), 5, screen, false},
                  {at(36.7F, 11.3F), Color(), 1, screen, false},
                  {at(36.7F, 11.3F), Color(), 0, screen, false},
                  {at(40.5F, 3) * turned, Color(), 0, screen, false},
                  {at(42.3F, 7.6F) * turned, Color(), 3, screen, false},
                  {at(42.3F, 7.6F) * grown, Color(), 3, screen, false},
                  {at(50, 7.6F) * grown, faded, 3, screen, false},
                  {at(51.5F, 6.1F) * grown, faded, 3, screen * at(3.5F, -2.25F), false},
                  {at(51.5F, 6.1F) * grown, faded, 3, screen * at(-1.75F, 4.5F), false},
                  {at(51.5F, 6.1F) * grown, faded, 3, screen * at(-1.75F, 4.5F) * grown, false},
                  {at(90, 6.1F), Color(), 2, screen, true},
                  {at(128.4F, 6.1F), Color(), 2, screen, true},
                  {at(129.6F, 6.1F), Color(), 2, screen, true},
                  {at(60, 6.1F), Color(), 2, screen, true}};
    const Quad triangles = MakeQuad({{0, 0}, {30, 40}});
    const Rect shape{{0, 50}, {30, 40}};
    const auto draw = [&](KeptTriangles* keptTriangles, KeptShape* keptShape) {
        std::vector<Picture> pictures;
        for (const auto& frame : frames) {
            BeginFrame(frame.view, frame.isOccluded ? &panel : nullptr);
            for (int i = 0; i < frame.specks; ++i) {
                batcher.Draw(MakeQuad({{static_cast<float>(4 * i), 96}, {2, 2}}), QuadIndices, nullptr, {.tint = Blue});
            }
            const DrawState state{.matrix = frame.matrix, .tint = frame.tint};
            if (keptTriangles != nullptr) {
                batcher.Draw(triangles, QuadIndices, flag, state, *keptTriangles, 1);
            } else {
                batcher.Draw(triangles, QuadIndices, flag, state);
            }
            batcher.DrawRect(shape, flag, state, keptShape);
            pictures.push_back(batcher.ReadPixels());
            batcher.EndFrame();
        }
        return pictures;
    };
    KeptTriangles keptTriangles;
    KeptShape keptShape;
    const std::vector<Picture> kept = draw(&keptTriangles, &keptShape);
    const std::vector<Picture> anew = draw(nullptr, nullptr);
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        EXPECT_TRUE(kept.at(i).pixels == anew.at(i).pixels) << i;
    }
    // The flag shows, and the panel hides it.
    EXPECT_TRUE(Shows(kept.at(1), {35, 50}, Red));
    EXPECT_TRUE(Shows(kept.at(16), {140, 80}, Red));
    EXPECT_TRUE(Shows(kept.at(16), {152, 80}, Color::Black()));
}

// Several kept drawings in a row, with more or less drawn before each from frame to frame, some of them left out of a
// frame, moved, turned, tinted or under a moved view, and the atlas growing or emptied between them, draw just what
// the same drawings would if made anew every frame.
TEST_F(BatcherTest, KeptDrawingsInARowDrawWhatTheyWouldIfDrawnAnew) {
    const Sprite* flag = sprites.Find("fixture/flag");
    const Mat4 screen{{2 / 200.0F, 0, 0, 0}, {0, 2 / 100.0F, 0, 0}, {0, 0, 0, 0}, {-1, -1, 0, 1}};
    const auto at = [](float x, float y) { return glm::translate(Mat4(1), Vec3(x, y, 0)); };
    constexpr int Drawings = 6;
    enum class Midway : std::uint8_t { Nothing, Empty, Grow, OwnTexture };
    struct Frame {
        std::array<int, Drawings> specksBefore{};
        std::array<bool, Drawings> isShown{};
        std::array<Mat4, Drawings> matrix{};
        std::array<Color, Drawings> tint{};
        Mat4 view{1};
        bool isOccluded = false;
        // Before which drawing the atlas changes, if any.
        int midwayAt = -1;
        Midway midway = Midway::Nothing;
    };
    // The same frames on every run; a small generator of its own keeps them so.
    std::uint32_t seed = 12345;
    const auto pick = [&seed](int count) {
        seed = seed * 1664525U + 1013904223U;
        return static_cast<int>((seed >> 8U) % static_cast<std::uint32_t>(count));
    };
    std::vector<Frame> frames(90);
    std::array<Vec2, Drawings> offset{};
    std::array<int, Drawings> turn{};
    std::array<Color, Drawings> tint{};
    tint.fill(Color());
    for (std::size_t f = 0; f < frames.size(); ++f) {
        Frame& frame = frames[f];
        for (int d = 0; d < Drawings; ++d) {
            frame.specksBefore.at(d) = pick(3) == 0 ? pick(6) : (f > 0 ? frames[f - 1].specksBefore.at(d) : 1);
            frame.isShown.at(d) = pick(8) != 0;
            if (pick(3) == 0) {
                offset.at(d) += Vec2(static_cast<float>(pick(7) - 3), static_cast<float>(pick(5)) * 0.5F - 1);
            }
            if (pick(10) == 0) {
                turn.at(d) = pick(3);
            }
            if (pick(10) == 0) {
                tint.at(d) = Color(1, 0.5F + 0.1F * static_cast<float>(pick(5)), 1, 1);
            }
            frame.matrix.at(d) = at(10 + 25 * static_cast<float>(d) + offset.at(d).x, 30 + offset.at(d).y) *
                                 glm::rotate(Mat4(1), 0.1F * static_cast<float>(turn.at(d)), Vec3(0, 0, 1));
            frame.tint.at(d) = tint.at(d);
        }
        frame.view = pick(4) == 0 ? screen * at(static_cast<float>(pick(5) - 2), 0) : screen;
        frame.isOccluded = pick(5) == 0;
        frame.midwayAt = pick(3) == 0 ? pick(Drawings) : -1;
        frame.midway = static_cast<Midway>(pick(4));
    }
    const Rect panel{{120, 0}, {30, 100}};
    const Quad quad = MakeQuad({{0, 0}, {12, 16}});
    const Rect rect{{0, 20}, {10, 12}};
    Atlas::Key wide = 1000;
    const auto draw = [&](bool isKept) {
        std::vector<KeptTriangles> keptTriangles(Drawings);
        std::vector<KeptShape> keptShapes(Drawings);
        std::vector<Picture> pictures;
        for (const Frame& frame : frames) {
            BeginFrame(frame.view, frame.isOccluded ? &panel : nullptr);
            for (int d = 0; d < Drawings; ++d) {
                if (frame.midwayAt == d && frame.midway != Midway::Nothing) {
                    // A picture with a texture of its own ends the batch, so that what is still collected moves.
                    const AtlasRegion& own =
                        batcher.Region(7, [] { return Picture::Blank({1200, 1100}, Color32::From(Red)); });
                    batcher.Draw(MakeQuad({{190, 0}, {2, 2}}), QuadIndices, own, {});
                    if (frame.midway == Midway::Empty) {
                        batcher.ReleaseTextures();
                    } else if (frame.midway == Midway::Grow) {
                        const AtlasRegion& grown = batcher.Region(
                            wide++, [] { return Picture::Blank({2100, 560}, Color32::From(Red.WithAlpha(0.5F))); });
                        batcher.Draw(MakeQuad({{194, 0}, {2, 2}}), QuadIndices, grown, {});
                    }
                }
                for (int i = 0; i < frame.specksBefore.at(d); ++i) {
                    batcher.Draw(MakeQuad({{static_cast<float>(4 * i + 30 * d), 96}, {2, 2}}), QuadIndices, nullptr,
                                 {.tint = Blue});
                }
                if (!frame.isShown.at(d)) {
                    continue;
                }
                const DrawState state{.matrix = frame.matrix.at(d), .tint = frame.tint.at(d)};
                if (isKept) {
                    batcher.Draw(quad, QuadIndices, flag, state, keptTriangles.at(d), 1);
                    batcher.DrawRect(rect, flag, state, &keptShapes.at(d));
                } else {
                    batcher.Draw(quad, QuadIndices, flag, state);
                    batcher.DrawRect(rect, flag, state);
                }
            }
            pictures.push_back(batcher.ReadPixels());
            batcher.EndFrame();
        }
        return pictures;
    };
    const std::vector<Picture> kept = draw(true);
    const std::vector<Picture> anew = draw(false);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_TRUE(kept.at(i).pixels == anew.at(i).pixels) << i;
    }
    // The flags show at all.
    EXPECT_FALSE(Shows(kept.front(), {13, 33}, Color::Black()));
}

// What a shape keeps of one window's atlas and view means nothing to the next window's, where another picture may have
// taken the flag's place.
TEST(BatcherKeptTest, AKeptShapeIsMadeAnewUnderANewWindow) {
    const Engine engine;
    SpriteLibrary sprites;
    sprites.Add("baked-fixtures");
    const Sprite* flag = sprites.Find("fixture/flag");
    KeptShape kept;
    std::optional<Window> window;
    for (int i = 0; i < 2; ++i) {
        window.reset();
        window.emplace(WindowOptions{.size = {200, 100}, .offscreen = true});
        Batcher& batcher = window->GetBatcher();
        if (i == 1) {
            batcher.Region(1, [] { return Picture::Blank({40, 20}, Color32::From(Green)); });
        }
        batcher.BeginFrame(Screen::Size());
        batcher.Clear(Color::Black());
        batcher.DrawRect({{0, 0}, {50, 100}}, flag, {}, &kept);
        const Picture picture = batcher.ReadPixels();
        batcher.EndFrame();
        EXPECT_TRUE(Shows(picture, {1, 98}, Red)) << i;
        EXPECT_TRUE(Shows(picture, {48, 1}, {0, 0, 0.5F})) << i;
    }
}

TEST_F(BatcherTest, ADigitPaintedAheadLooksAsOnePaintedOnTheSpot) {
    const auto draw = [&](std::string_view text) {
        TextLayout label;
        label.SetText(text, {.size = 60, .outline = 0.1F, .outlineColor = Blue});
        label.Arrange(everything);
        batcher.BeginFrame(Screen::Size());
        batcher.Clear(Color::Black());
        label.Draw(batcher, {}, 1);
        return batcher.ReadPixels();
    };
    const Picture onTheSpot = draw("7");
    batcher.ReleaseTextures();
    batcher.Ahead().Forget();
    draw("1");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!batcher.Ahead().IsIdle() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const std::size_t kept = batcher.Ahead().Bytes();
    EXPECT_GT(kept, 0U);
    const Picture ahead = draw("7");
    EXPECT_LT(batcher.Ahead().Bytes(), kept);
    EXPECT_EQ(ahead.pixels, onTheSpot.pixels);
}

TEST_F(BatcherTest, TerminationAsksForACleanQuit) {
    int notices = 0;
    const Subscription quitting = engine.onQuitting.Subscribe([&] { ++notices; });
    std::raise(SIGTERM);
    window.PumpEvents();
    EXPECT_TRUE(window.QuitRequested());
    EXPECT_EQ(notices, 1);
}

} // namespace
