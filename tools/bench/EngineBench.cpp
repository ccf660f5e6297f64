/*
 * Measures what a frame costs in three settings: many moving objects, a crowded interface that
 * does not change, and swaying figures with or without a panel in front. The last two build their
 * scene as YAML text, which Stage loads into an offscreen engine and warms up before timing
 * starts. Apart from time they report counters, such as allocations, mesh rebuilds and draw calls,
 * that show why a frame became slower.
 */
#include "allocations/Allocations.h"
#include "app/Application.h"
#include "app/types/Types.h"
#include "engine/content/Content.h"
#include "engine/platform/ThreadClock.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float FrameTime = 1.0F / 60;

// Changes its transform on each update, by a fixed step per frame that does not depend on the
// frame time.
class Mover : public Component {
    void OnUpdate() override { GetTransform().SetLocalPosition(GetTransform().LocalPosition() + velocity); }

    Vec3 velocity{0.01F, 0, 0};
};

// Sways its object up and down, as an animated piece of a figure does.
class Sway : public Component {
    // With 0.1 added per frame, one full sway takes about 63 frames. x is kept, while y and z are
    // overwritten.
    void OnUpdate() override {
        phase += 0.1F;
        GetTransform().SetLocalPosition({GetTransform().LocalPosition().x, 0.05F * std::sin(phase), 0});
    }

    float phase = 0;
};

// Leaves the mesh as it is and only counts how often it is asked to modify one. The count is
// static, so all instances share it, across stages too.
class RebuildCounter : public MeshModifier {
public:
    void ModifyMesh(VertexBuffer& /*mesh*/) override { ++count; }

    static inline int count = 0;
};

// An engine that draws, unseen, one object authored as `yaml`.
class Stage {
public:
    explicit Stage(const std::string& yaml) {
        Content& content = Engine::Provide(std::make_shared<Content>(LaunchOptions().ContentFolders(), AllTypes()));
        // The two types must be known before the template is loaded, as the YAML names them.
        content.Types().Add<RebuildCounter>();
        content.Types().Add<Sway>();
        content.AddFile("templates/stage.yaml", yaml);
        Engine::Provide(std::make_shared<Window>(WindowOptions{.offscreen = true}));
        Renderer::Get();
        content.LoadTemplate("stage").Instantiate(SceneManager::Get().Persistent().Root());
        // Loading and the first layout happen in these frames, so they stay out of the
        // measurement.
        for (int warmUp = 0; warmUp < 5; ++warmUp) {
            engine.RunFrame(FrameTime);
        }
    }

    Engine engine;
};

// 300 sprites in a grid, 40 of them with a label.
std::string CrowdedCanvas() {
    constexpr std::array Icons{"gold", "wood", "stone", "heart", "shield", "sword", "skull"};
    std::string cells;
    for (std::size_t i = 0; i < 300; ++i) {
        const std::string label =
            fmt::format("{{RichText: {{style: text/small, text: N{}}}, RebuildCounter: {{}}}}", i);
        // Every seventh cell below 280 gets a label: 0, 7, 14 and so on up to 273, which makes 40.
        cells += fmt::format("{{Image: {{sprite: ui/icons/{}}}, RebuildCounter: {{}}, children: [{}]}},",
                             Icons.at(i % Icons.size()), i % 7 == 0 && i < 280 ? label : "");
    }
    return "{rect: stretch, Canvas: {}, children: [{GridLayoutGroup: {cellSize: 76}, children: [" + cells + "]}]}";
}

// An arena with a row of figures, half of whose pieces sway, seen by a camera; `panels` adds an opaque panel of the
// interface across the bottom of the screen, which the figures stand behind.
std::string Battlefield(bool panels) {
    constexpr std::array Pieces{"tail", "arm-far", "body", "head", "arm-near"};
    std::string figures;
    for (int figure = 0; figure < 10; ++figure) {
        std::string pieces = "{SpriteRenderer: {sprite: figures/shadow}},";
        for (std::size_t piece = 0; piece < Pieces.size(); ++piece) {
            // Pieces 0, 2 and 4 sway: the tail, the body and the near arm. With the shadow that is
            // three of six.
            pieces += fmt::format("{{SpriteRenderer: {{sprite: figures/hero/{}}}{}}},", Pieces.at(piece),
                                  piece % 2 == 0 ? ", Sway: {}" : "");
        }
        // x runs from -9 to 9 in steps of 2, and z repeats 0, 1, 2, so neighbours stand at
        // different depths.
        figures += fmt::format("{{position: [{}, 0, {}], rotation: [30, 0, 0], SortingGroup: {{}}, children: [{}]}},",
                               -9 + 2 * figure, figure % 3, pieces);
    }
    const std::string panel = panels ? R"({rect: stretch, Canvas: {}, children: [
        {rect: {anchor: stretch-bottom, size: [0, 300]}, Image: {color: '#5A3220'}, Occluder: {}}]},)"
                                     : "";
    return R"({children: [{position: [0, 4.5, -15], rotation: [20, 0, 0], Camera: {}}, {template: arenas/arena},)" +
           panel + figures + "]}";
}

// No window is provided here, so the frame is mostly the updating of the movers.
void TenThousandMovers(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 10'000; ++i) {
        SceneObject::Create("Mover", SceneManager::Get().Persistent().Root()).AddComponent<Mover>();
    }
    for ([[maybe_unused]] auto frame : state) {
        engine.RunFrame(FrameTime);
    }
}
BENCHMARK(TenThousandMovers)->Unit(benchmark::kMillisecond);

void UnchangedInterface(benchmark::State& state) {
    Stage stage(CrowdedCanvas());
    // The warm-up frames have already counted rebuilds, so the count starts afresh here.
    RebuildCounter::count = 0;
    std::uint64_t allocations = 0;
    for ([[maybe_unused]] auto frame : state) {
        // Read right around the frame, so that allocations made by the benchmark loop itself are
        // left out.
        const std::uint64_t before = AllocationCount();
        stage.engine.RunFrame(FrameTime);
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["rebuilds"] = RebuildCounter::count;
    state.counters["draw_calls"] = Renderer::Get().Statistics().drawCalls;
}
// The allocations and rebuilds are totals over the run, so the number of frames is fixed to keep
// them comparable: one allocation a frame would show as 300.
BENCHMARK(UnchangedInterface)->Unit(benchmark::kMillisecond)->Iterations(300);

// Main-thread time with the GL driver's left out, as the frame budget counts it.
void SwayingFigures(benchmark::State& state) {
    Stage stage(Battlefield(state.range(0) != 0));
    for ([[maybe_unused]] auto frame : state) {
        const double start = ThreadSeconds();
        stage.engine.RunFrame(FrameTime);
        // For example, 2 ms of thread time with 0.5 ms spent in the driver is reported as 1.5 ms.
        state.SetIterationTime(ThreadSeconds() - start - Renderer::Get().Statistics().driverSeconds);
    }
    state.counters["draw_calls"] = Renderer::Get().Statistics().drawCalls;
    state.counters["triangles"] = Renderer::Get().Statistics().triangles;
}
// Argument 0 runs without the panel and 1 with it. Manual time makes the benchmark use the value
// set in the loop.
BENCHMARK(SwayingFigures)->Arg(0)->Arg(1)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);

} // namespace
