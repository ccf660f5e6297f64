#include "allocations/Allocations.h"
#include "engine/core/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Hands.h"
#include "playtest/bot/VillageTactics.h"
#include "playtest/cli/Commands.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::size_t FramesToMeasure = 600;

double MillisecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return std::round(values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))) * 1000) /
           1000;
}

// Measures the frames in which a condition holds.
class Meter {
public:
    Meter(Playtest& game, std::function<bool()> counts)
        : counts(std::move(counts)),
          before(game.onBeforeStep.Subscribe([this] { Begin(); })),
          after(game.onStep.Subscribe([this] { End(); })) {}

    bool IsDone() const { return cpu.size() >= FramesToMeasure; }
    double WholeFrame() const { return Percentile(whole, 0.5); }

    Report Summary() const {
        return {{"cpu_ms_p50", Percentile(cpu, 0.5)},
                {"cpu_ms_p99", Percentile(cpu, 0.99)},
                {"frame_ms_p50", WholeFrame()},
                {"draw_calls", drawCalls},
                {"allocations_per_frame", static_cast<double>(allocations) / static_cast<double>(cpu.size())}};
    }

private:
    void Begin() {
        measuring = !IsDone() && counts();
        allocationsAtStart = AllocationCount();
        start = SteadyClock::now();
    }

    void End() {
        if (measuring) {
            const double took = MillisecondsSince(start);
            allocations += AllocationCount() - allocationsAtStart;
            const DrawStatistics& drawn = Renderer::Get().Statistics();
            whole.push_back(took);
            cpu.push_back(took - drawn.driverSeconds * 1000);
            drawCalls = std::max(drawCalls, drawn.drawCalls);
        }
    }

    std::function<bool()> counts;
    Subscription before;
    Subscription after;
    bool measuring = false;
    SteadyClock::time_point start;
    std::uint64_t allocationsAtStart = 0;
    std::uint64_t allocations = 0;
    std::vector<double> cpu;
    std::vector<double> whole;
    int drawCalls = 0;
};

// The least that a frame can cost on this machine: two textured quads that cover the screen.
double FloorMilliseconds() {
    auto& window = Engine::Service<Window>();
    Batcher& batcher = window.GetBatcher();
    const Sprite* sprite = Engine::Service<SpriteLibrary>().Find("ui/panels/parchment");
    std::vector<double> times;
    while (times.size() < FramesToMeasure) {
        const auto start = SteadyClock::now();
        batcher.BeginFrame(Screen::Size());
        batcher.Clear(Color::Black());
        batcher.DrawRect({{}, Screen::Size()}, sprite);
        batcher.DrawRect({{}, Screen::Size()}, sprite);
        batcher.EndFrame();
        window.Present();
        times.push_back(MillisecondsSince(start));
    }
    return Percentile(times, 0.5);
}

} // namespace

void RunBench(Playtest& game, Report& report) {
    // Late in the campaign there is the most on screen, and a die yields the most icons.
    constexpr int LateEvent = 20;
    constexpr float WarmUp = 5;

    Bot bot(game, game.Seed());
    double slowest = 0;
    const auto measure = [&](const char* moment, const std::function<bool()>& counts, bool idle) {
        Meter meter(game, counts);
        if (idle) {
            game.WaitUntil([&meter] { return meter.IsDone(); });
        } else {
            bot.PlayUntil([&meter] { return meter.IsDone(); });
        }
        report["screens"][moment] = meter.Summary();
        slowest = std::max(slowest, meter.WholeFrame());
    };

    bot.PlayUntil([] { return Bot::Progress() >= LateEvent && Hands::IsInScene("Meta") && AreIconsInFlight(); });
    game.StartDrawing();
    game.Wait(WarmUp);
    measure("village-idle", [] { return true; }, true);
    measure("village-flyby", AreIconsInFlight, false);
    bot.PlayUntil([] { return Hands::IsInScene("World"); });
    game.Wait(WarmUp);
    measure("battle", [] { return Hands::IsInScene("World"); }, false);

    const double floor = FloorMilliseconds();
    report["floor_ms"] = floor;
    report["floor_ratio"] = std::round(slowest / floor * 100) / 100;
}
