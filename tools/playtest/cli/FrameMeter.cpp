/*
 * Measures the cost of single frames while someone else steps the game. A FrameMeter subscribes to
 * both ends of a step: Begin decides whether the frame counts and notes the starting values, and
 * End stores the differences. Every few counted frames End also times a minimal frame, against
 * which Summary sets the game's own. Summary needs samples of both kinds, so it belongs after
 * IsDone.
 */
#include "playtest/cli/FrameMeter.h"

#include "allocations/Allocations.h"
#include "engine/core/Screen.h"
#include "engine/platform/ThreadClock.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"

namespace {

// With a floor taken every third frame, this gives 200 floor samples.
constexpr std::size_t FramesToMeasure = 600;

// The floor is taken in among the frames, so that whatever else the machine is doing weighs on both alike.
constexpr std::size_t FramesPerFloor = 3;

// The least that a frame can cost on this machine: two textured quads that cover the screen.
double FloorMilliseconds() {
    auto& window = Engine::Service<Window>();
    Batcher& batcher = window.GetBatcher();
    const Sprite* sprite = Engine::Service<SpriteLibrary>().Find("ui/panels/parchment");
    const Quad screen = MakeQuad({{}, Screen::Size()});

    const Stopwatch stopwatch;
    batcher.BeginFrame(Screen::Size());
    batcher.Clear(Color::Black());
    batcher.Draw(screen, QuadIndices, sprite);
    batcher.Draw(screen, QuadIndices, sprite);
    batcher.EndFrame();
    window.Present();
    return stopwatch.Milliseconds();
}

} // namespace

// Picks the nearest sample instead of interpolating: for 600 values, 0.99 gives 593.01 and so
// index 593. The values must not be empty, as size() - 1 would wrap around. The result has three
// decimals.
double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    const auto rank = static_cast<std::size_t>(std::lround(share * static_cast<double>(values.size() - 1)));
    return std::round(values.at(rank) * 1000) / 1000;
}

// The subscriptions capture `this`, so a meter has to stay where it was made.
FrameMeter::FrameMeter(Playtest& game, std::function<bool()> counts)
    : counts(std::move(counts)),
      before(game.onBeforeStep.Subscribe([this] { Begin(); })),
      after(game.onStep.Subscribe([this] { End(); })) {}

bool FrameMeter::IsDone() const {
    return cpu.size() >= FramesToMeasure;
}

Report FrameMeter::Summary() const {
    return {{"cpu_ms_p50", Percentile(cpu, 0.5)},
            {"cpu_ms_p99", Percentile(cpu, 0.99)},
            {"cpu_ms_max", Percentile(cpu, 1)},
            {"draw_calls", drawCalls},
            {"allocations_per_frame", static_cast<double>(allocations) / static_cast<double>(cpu.size())},
            {"frame_ms", Percentile(whole, 0.5)},
            {"floor_ms", Percentile(floor, 0.5)},
            {"floor_ratio", std::round(Percentile(whole, 0.5) / Percentile(floor, 0.5) * 100) / 100}};
}

void FrameMeter::Begin() {
    // Asked once, before the step, so a frame in which the condition ceases to hold still counts.
    measuring = !IsDone() && counts();
    allocationsAtStart = AllocationCount();
    stopwatch = {};
    cpuAtStart = ThreadSeconds();
}

void FrameMeter::End() {
    if (!measuring) {
        return;
    }
    const double used = ThreadSeconds() - cpuAtStart;
    // Read before the samples are stored, so that the growth of the meter's own vectors is not
    // counted.
    allocations += AllocationCount() - allocationsAtStart;
    whole.push_back(stopwatch.Milliseconds());
    const DrawStatistics& drawn = Renderer::Get().Statistics();
    // Leaves out the driver's time, which the whole frame time still includes.
    cpu.push_back((used - drawn.driverSeconds) * 1000);
    drawCalls = std::max(drawCalls, drawn.drawCalls);
    if (cpu.size() % FramesPerFloor == 0) {
        // Comes last, when the frame's own figures are already taken, because it draws and
        // presents a picture itself.
        floor.push_back(FloorMilliseconds());
    }
}
