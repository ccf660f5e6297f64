/*
 * Checks the mesh effects on graphics spawned from short YAML fields under one canvas. The
 * geometry tests read the built vertices back through MeshOf and compare them with worked values.
 * Others ask whether a setter marks its graphic dirty, or step through frames to follow the text
 * animation. The last test draws a gallery offscreen and compares pictures as effects are switched
 * off one after another.
 */
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"
#include "ui-effects/Cones.h"
#include "ui-effects/Flips.h"
#include "ui-effects/Gradients.h"
#include "ui-effects/ImageFills.h"
#include "ui-effects/RadialShapes.h"
#include "ui-effects/UIAnimationTextType.h"
#include "ui-effects/UITextFill.h"

#include <fstream>
#include <sstream>

using namespace UIEffects;

namespace {

constexpr Color32 Red{255, 0, 0};
constexpr Color32 Clear{.a = 0};

template <class T>
T& Effect(Graphic& graphic) {
    return *graphic.GetComponent<T>();
}

class UIEffectsTest : public EngineTest {
protected:
    template <class T = Image>
    T& Make(const std::string& fields) {
        return Spawn<T>("{" + fields + "}", &canvas.GetTransform());
    }

    // Returns a copy, so a mesh read earlier can be compared after the graphic has built a new
    // one.
    static std::vector<UIVertex> MeshOf(Graphic& graphic) {
        const std::span<const UIVertex> vertices = graphic.GetMesh().Vertices();
        return {vertices.begin(), vertices.end()};
    }

    SceneObject& canvas = Spawn("{rect: stretch, Canvas: {}}");
};

TEST_F(UIEffectsTest, EachEffectPutsItsVerticesWhereTheyBelong) {
    // A row gives an effect's fields, the size of the mesh, and one vertex of it to look at.
    // Color32{} is opaque white, so a row without a colour expects an untinted vertex.
    struct Case {
        std::string fields;
        std::size_t count;
        std::size_t index;
        Vec2 position;
        Vec2 uv;
        Color32 color = {};
        std::string rect = "{size: 100}";
    };
    // The mesh comes out in triangle order, so vertex 0 is the listed vertex 2. Its point [2, 1]
    // is the far corner of the mesh's bounds and lands on (50, 50) of the 100 wide rect, its
    // colour is red, and the offset turns its uv from (0, 0) into (0.5, 0).
    const std::string wedge = "UIMesh: {_uvOffset: [0.5, 0], _mesh: {vertices: [[0, 0, 0], [2, 0, 0], [2, 1, 0]], "
                              "triangles: [2, 1, 0], uv: [0, 0, 0], colors: [white, white, '#FF0000']}}";
    // A flip mirrors about the middle of the rect and not about the pivot: with the pivot on the
    // left edge, x 0 becomes 100. A native image keeps its proportions when it has to shrink, so
    // 50 by 100 in a rect of 40 becomes 20 by 40 with its corner at (10, 20). The bend lifts the
    // corner at x 50 by 10, which is half of the multiplier 20.
    const std::vector<Case> cases{
        {"UIGradient: {_from: '#FF0000', _to: '#0000FF'}", 4, 2, {50, 50}, {1, 1}, Red},
        {"UIHorizontalGradient: {_from: '#FF0000', _to: '#0000FF80'}", 4, 3, {50, -50}, {1, 0}, {0, 0, 255, 128}},
        {"UIVerticalGradient: {_from: '#FF0000', _to: '#0000FF'}", 4, 3, {50, -50}, {1, 0}, Red},
        {"UIFlip: {_flipX: true, _flipY: true}", 4, 0, {50, 50}, {0, 0}},
        {"UIFlip: {_flipX: true}", 4, 0, {100, -50}, {0, 0}, {}, "{size: 100, pivot: [0, 0.5]}"},
        {"UIFlipUVs: {_flipX: true}", 4, 0, {-50, -50}, {1, 0}},
        {"UIGlow: {}", 256, 4, {0, 0}, {0.5, 0.5}, {.a = 128}},
        {"UIGlow: {_range: 0.25}", 256, 254, {-50, 0}, {0, 0.5}, Clear},
        {"UIGlow: {_intensity: 0.5, _startAngle: 180}", 256, 2, {0, -25}, {0.5, 0.25}, {.a = 128}},
        {"UICircleLine: {}", 128, 0, {0, 50}, {0.5, 0.75}, Clear},
        {"UICircleLine: {_thickness: 10, _border: 0.4}", 128, 34, {-42, 0}, {0.29, 0.5}},
        {"UICone: {}", 12, 1, {-45, -50}, {0.05, 0}},
        {"UICone: {_topConeSize: 0.5, _topAlpha: 0}", 12, 8, {22.5, 50}, {0.95, 1}, Clear},
        {"UITopCone: {_size: 0.5, _alpha: 0.5}", 12, 2, {-20, 50}, {}, {.a = 127}},
        {"UITopCone: {_size: 0}", 16, 1, {0, 40}, {}},
        {"UITriangle: {_border: 0.2}", 12, 2, {0, 90}, {0.5, 0.9}, {}, "{size: [100, 200]}"},
        {"UIMirrorFill: {}", 12, 4, {100, -50}, {1, 0}, {}, "{size: [300, 100]}"},
        {"UIMirrorFill: {_fillUvMinX: 0.5}", 12, 8, {-125, -50}, {0.5, 0}, {}, "{size: [300, 100]}"},
        {"UIMirrorFill: {_isXFlipped: true}", 12, 0, {-50, -50}, {1, 0}},
        {"UIMesh: {}", 4, 0, {-50, -50}, {0, 0}},
        {wedge, 3, 0, {50, 50}, {0.5, 0}, Red},
        {"UINativeImage: {_useNativeSize: true}", 4, 2, {25, 50}, {1, 1}, {}, "{size: 200}"},
        {"UINativeImage: {_useNativeSize: true}", 4, 2, {10, 20}, {1, 1}, {}, "{size: 40}"},
        {"UINativeImage: {_useNativeSize: true, _allowScaling: true, _scalingValue: 0}", 4, 2, {0.25, 0.5}, {1, 1}},
        {"UIBendText: {_curve: [[0, 0], [1, 1]], _multiplier: 20}", 4, 2, {50, 60}, {1, 1}},
        {"UIBendText: {_curve: [[0, 0], [1, 1]], _multiplier: 20, axis: Y}", 4, 1, {-40, 50}, {0, 1}},
    };
    const Sprite sprite{.size = {50, 100}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.fields);
        Image& image = Make("rect: " + row.rect + ", Image: {}, " + row.fields);
        image.SetSprite(&sprite);
        const std::vector<UIVertex> mesh = MeshOf(image);
        ASSERT_EQ(mesh.size(), row.count);
        EXPECT_LT(glm::distance(Vec2(mesh[row.index].position), row.position), 1e-3F);
        EXPECT_LT(glm::distance(mesh[row.index].uv0, row.uv), 1e-4F);
        EXPECT_EQ(mesh[row.index].color, row.color);

        image.SetSprite(nullptr);
        // A missing sprite and a rect without width are the inputs where a division by size could
        // give NaN.
        for (const Vec2& size : {Vec2(100), Vec2(0, 100)}) {
            image.GetRectTransform().SetSize(size);
            for (const UIVertex& vertex : MeshOf(image)) {
                EXPECT_FALSE(glm::any(glm::isnan(vertex.position)));
            }
        }
    }
}

TEST_F(UIEffectsTest, OnlyAFullCircleIsClosed) {
    // A step of the ring takes three quads, which is six triangles. The full circle has 32 steps,
    // the last leading back to the start; the half circle has no such closing step and stays at
    // 31, and a negative segment count yields no triangles.
    for (const auto& [fields, triangles] :
         std::map<std::string, std::size_t>{{"", 32 * 6}, {"_range: 0.5", 31 * 6}, {"_segments: -1", 0}}) {
        EXPECT_EQ(Make("rect: {size: 100}, Image: {}, UICircleLine: {" + fields + "}").GetMesh().Indices().size(),
                  3 * triangles);
    }
}

TEST_F(UIEffectsTest, MultiplyingByWhiteChangesNoChannel) {
    for (int value = 0; value < 256; ++value) {
        // Goes through the values in red. Scaling by a shift, 255 * 255 >> 8, would give 254 and
        // darken the pixel a little.
        const Color32 color{.r = static_cast<std::uint8_t>(value)};
        EXPECT_EQ(Multiply(color, Color32()), color) << value;
    }
}

TEST_F(UIEffectsTest, ASetterRebuildsOnlyForAnotherValue) {
    struct Case {
        std::string fields;
        std::function<void(Graphic&)> set;
        bool rebuilds;
    };
    // An offset of 1000.0005 counts as equal to 1000, so the comparison of offsets allows a small
    // difference.
    const std::vector<Case> cases{
        {"Image: {}, UIFlip: {}", [](Graphic& g) { Effect<UIFlip>(g).SetFlipX(false); }, false},
        {"Image: {}, UIFlip: {}", [](Graphic& g) { Effect<UIFlip>(g).SetFlipY(true); }, true},
        {"Image: {}, UICone: {}", [](Graphic& g) { Effect<UICone>(g).SetTopAlpha(1); }, false},
        {"Image: {}, UICone: {}",
         [](Graphic& g) {
             // Clamped to the 1 it already holds, and yet the graphic is marked dirty.
             Effect<UICone>(g).SetTopAlpha(2);
             EXPECT_EQ(Effect<UICone>(g).TopAlpha(), 1);
         },
         true},
        // The value asked for is what is compared, not what it is clamped to.
        {"Image: {}, UICone: {_topAlpha: 2}", [](Graphic& g) { Effect<UICone>(g).SetTopAlpha(2); }, true},
        {"Image: {}, UIGlow: {}", [](Graphic& g) { Effect<UIGlow>(g).SetColor0(Color32()); }, false},
        {"Image: {}, UIGlow: {}", [](Graphic& g) { Effect<UIGlow>(g).SetColor0(Red); }, true},
        {"Image: {}, UIMesh: {_uvOffset: [1000, 0]}",
         [](Graphic& g) { Effect<UIMesh>(g).SetUvOffset({1000.0005F, 0}); }, false},
        {"Image: {}, UIMesh: {}", [](Graphic& g) { Effect<UIMesh>(g).SetUv2Offset({0.5F, 0}); }, true},
        {"Image: {}, UIMesh: {}", [](Graphic& g) { Effect<UIMesh>(g).SetMesh(nullptr); }, false},
        {"Image: {}, UIGradient: {}", [](Graphic& g) { Effect<UIGradient>(g).SetFrom(Color32()); }, true},
        {"Label: {text: a}, UITextFill: {_fillAmount: 0}",
         [](Graphic& g) {
             Effect<UITextFill>(g).SetFillAmount(-1);
             EXPECT_EQ(Effect<UITextFill>(g).FillAmount(), 0);
         },
         true},
        {"Label: {text: a}, UIAnimationTextType: {}",
         [](Graphic& g) {
             Effect<UIAnimationTextType>(g).SetColorFrom(Color32());
             Effect<UIAnimationTextType>(g).SetOffset(Vec2(0));
         },
         false},
        {"Label: {text: a}, UIAnimationTextType: {}",
         [](Graphic& g) { Effect<UIAnimationTextType>(g).SetColorFrom(Red); }, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.fields);
        auto& graphic = Make<Graphic>("rect: {size: 100}, " + row.fields);
        // Building the mesh clears the mark left by the spawn; otherwise the check after the
        // setter would prove nothing.
        graphic.GetMesh();
        ASSERT_FALSE(graphic.IsDirty());
        row.set(graphic);
        EXPECT_EQ(graphic.IsDirty(), row.rebuilds);
    }
}

TEST_F(UIEffectsTest, ANativeImageThatKeepsItsAspectIsScaledAlike) {
    const Sprite sprite{.size = {64, 32}};
    for (const bool preserve : {false, true}) {
        Image& image = Make(fmt::format(
            "rect: {{size: 100}}, Image: {{preserveAspect: {}}}, UINativeImage: {{_useNativeSize: true}}", preserve));
        image.SetSprite(&sprite);
        EXPECT_LT(glm::distance(Vec2(MeshOf(image)[2].position), Vec2(32, 16)), 1e-3F) << preserve;
    }
}

TEST_F(UIEffectsTest, SlicedBordersScaleUntilTheyMeet) {
    const Sprite sprite{.size = {40, 40}, .border = {10, 10, 10, 10}};
    Image& image = Make("rect: {size: 100}, Image: {}, UISlicedImage: {}");
    image.SetSprite(&sprite);
    auto& slices = *image.GetComponent<UISlicedImage>();
    // With a border of 10, the inner edge lies at 50 - 10 * modifier. Opposite borders meet at 5,
    // so 9 is cut down to that and the inner edge is 0. The map runs in ascending order, which
    // leaves 9 as the last value set for the check after the loop.
    for (const auto& [modifier, inner] : std::map<float, float>{{0, 50}, {1, 40}, {2, 30}, {9, 0}}) {
        slices.SetModifier(modifier);
        for (const UIVertex& vertex : MeshOf(image)) {
            EXPECT_THAT(std::abs(vertex.position.x), testing::AnyOf(50, inner));
            EXPECT_THAT(std::abs(vertex.position.y), testing::AnyOf(50, inner));
        }
    }
    EXPECT_EQ(slices.Modifier(), 5);
}

TEST_F(UIEffectsTest, TheFillLineCutsTheGlyphUnderIt) {
    auto& label = Make<Label>("rect: {size: 400}, Label: {text: OOO}, UITextFill: {_fillAmount: 0.5}");
    const std::vector<UIVertex> mesh = MeshOf(label);
    // Three glyphs make 12 vertices, and cutting the middle one in two adds 4. Vertex 5 lies on
    // the cut, and the first 8 vertices are one whole glyph and the filled half of the next.
    ASSERT_EQ(mesh.size(), 16);
    EXPECT_NEAR(mesh[5].position.x, 0, 1e-3F);
    EXPECT_NEAR(mesh[5].uv0.x, 2.5F, 0.05F);
    for (std::size_t i = 0; i < mesh.size(); ++i) {
        EXPECT_EQ(mesh[i].color.r, i < 8 ? 255 : 0) << i;
    }
}

TEST_F(UIEffectsTest, OnlyChangedCharactersPopAndThenTheLabelRests) {
    auto& label = Make<RichText>("rect: {size: 400}, RichText: {text: '<i>x</i> 100'}, "
                                 "UIAnimationTextType: {_speed: 2, _useColor: true, _colorFrom: '#FF0000'}");
    // Runs the frames one by one with a mesh build in each, then stars the characters whose colour
    // is not white. The space has no quad, so the text gives four marks, not five.
    const auto moving = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            label.GetMesh();
        }
        std::string marks;
        for (std::size_t i = 0; i < MeshOf(label).size(); i += 4) {
            marks += MeshOf(label)[i].color == Color32() ? '-' : '*';
        }
        return marks;
    };
    EXPECT_EQ(moving(1), "----");
    label.SetText("<i>x</i> 105");
    // The last digit is the one that differs between 100 and 105. It is still tinted after 28
    // frames and at rest after 33.
    EXPECT_EQ(moving(28), "---*");
    EXPECT_EQ(moving(5), "----");
    RunFrames();
    // A finished animation must stop marking the label, or it would be rebuilt in each frame.
    EXPECT_FALSE(label.IsDirty());
}

TEST_F(UIEffectsTest, ANewCharacterComesDownFromItsOffset) {
    auto& label = Make<Label>("rect: {size: 400}, Label: {text: a}, UIAnimationTextType: {_useOffset: true, "
                              "_randomOffset: true, _offset: [0, 40], _rotation: 0}");
    RunFrames();
    label.SetText("ab");
    // Read before a frame runs, at the top of the drop. Vertex 4 is the first corner of b.
    const float start = MeshOf(label)[4].position.y;
    const float first = MeshOf(label)[0].position.y;
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames();
        label.GetMesh();
    }
    EXPECT_NEAR(start - MeshOf(label)[4].position.y, 40, 1e-3F);
    EXPECT_EQ(MeshOf(label)[0].position.y, first) << "the old character does not move";
}

TEST_F(EngineTest, EveryEffectOfTheGalleryShows) {
    Engine::Provide(std::make_shared<Window>(WindowOptions{.size = {1280, 720}, .offscreen = true}));
    std::stringstream yaml;
    yaml << std::ifstream(QUARNEL_SOURCE_DIR "/tests/ui-effects/gallery.yaml").rdbuf();
    SceneObject& gallery = Spawn(yaml.str());
    RunFrames();
    // A changed text sets the text animation going, so that five frames later it still shows in
    // the picture and switching it off changes pixels.
    Get<Label>(gallery, "Counter").SetText("1 105");
    RunFrames(5);
    Picture before = Renderer::Get().Capture();
    before.SavePng(QUARNEL_BINARY_DIR "/effects-gallery.png");

    const std::vector<UIEffect*> effects = gallery.GetComponentsInChildren<UIEffect>();
    EXPECT_EQ(effects.size(), 17);
    for (UIEffect* effect : effects) {
        effect->SetEnabled(false);
        Picture after = Renderer::Get().Capture();
        EXPECT_FALSE(after.pixels == before.pixels) << TypeName(typeid(*effect));
        // The next effect is compared with this picture, not with the first one, so its own
        // absence has to make the difference.
        before = std::move(after);
    }
}

} // namespace
