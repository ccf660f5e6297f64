/*
 * Parses the command line, checks the content and then runs the game until its window asks to
 * quit. Control goes from main through Run to ListFaults and, if there are no faults, on to Play.
 * With --check-content the run ends after the check. The check and the game each have their own
 * engine, and the first is gone before the second is built. Faults and load failures travel as
 * exceptions to main, which turns them into a line on stderr and a failing exit code.
 */
#include "app/CommandLine.h"
#include "app/types/Types.h"
#include "engine/content/Content.h"
#include "engine/platform/Window.h"
#include "engine/preferences/SaveFolder.h"
#include "engine/scene/SceneManager.h"

#include <thread>

namespace {

// Prints the faults, and gives their number.
std::size_t ListFaults(const LaunchOptions& options, bool inFull) {
    const Engine engine;
    const auto& faults = Engine::Provide(std::make_shared<Content>(options.ContentFolders(), AllTypes())).Check(inFull);
    for (const std::string& fault : faults) {
        fmt::print(stderr, "{}\n", fault);
    }
    return faults.size();
}

std::string Summary(std::size_t faults) {
    return fmt::format("{} fault{} in the content", faults, faults == 1 ? "" : "s");
}

int Play(const LaunchOptions& options, bool fullscreen) {
    using SteadyClock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;
    constexpr int MinimizedFrameRate = 10;

    Application application(options, AudioOutput::Speakers);
    Window& window = Engine::Provide(
        std::make_shared<Window>(WindowOptions{.title = "Quarnel", .size = options.size, .fullscreen = fullscreen}));
    application.Begin();
    // Run with no elapsed time and before the loop's clock starts, so that the time spent starting
    // up does not reach the game as one long step.
    application.engine.RunFrame(0);
    Log::Debug("The first picture is up");

    for (auto frameStart = SteadyClock::now(); !window.QuitRequested();) {
        // Measured from start to start, so the sleep that ended the last frame is counted too.
        const auto previousStart = std::exchange(frameStart, SteadyClock::now());
        window.PumpEvents();
        application.engine.RunFrame(Seconds(frameStart - previousStart).count());
        if (const std::string& failure = SceneManager::Get().LoadFailure(); !failure.empty()) {
            throw std::runtime_error(failure);
        }

        // A little short of the period, so that where the display sets the pace no refresh is missed.
        const int rate = window.IsMinimized() ? MinimizedFrameRate : Time::TargetFrameRate();
        // At a rate of 60 the wait aims for 0.97 / 60 s, about 16.2 ms, so a frame that took 5 ms
        // sleeps for about 11.2. A frame that overran gives a negative time, and the sleep returns
        // at once.
        std::this_thread::sleep_for(Seconds(0.97F / static_cast<float>(rate)) - (SteadyClock::now() - frameStart));
    }
    return EXIT_SUCCESS;
}

int Run(int argc, char** argv) {
    LaunchOptions options;
    bool fullscreen = false;
    bool checkContent = false;

    CLI::App commandLine("Quarnel: roll dice, win battles, build a village.", "quarnel");
    AddLaunchOptions(commandLine, options);
    commandLine.add_flag("--fullscreen", fullscreen, "Fill the screen");
    commandLine.add_flag("--check-content", checkContent, "List every fault in the content, and quit");
    commandLine.set_version_flag("--version", "Quarnel " QUARNEL_VERSION);
    // Returns from Run on a bad argument, and also after --help or --version.
    CLI11_PARSE(commandLine, argc, argv);

    // Checked at every start, which is quick: a fault that is met in play would leave the player stranded. Only the
    // full check decodes every sound.
    const std::size_t faults = ListFaults(options, checkContent);
    if (checkContent) {
        fmt::print("{}\n", Summary(faults));
        return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    if (faults > 0) {
        throw std::runtime_error(Summary(faults));
    }
    if (options.saveDir.empty()) {
        options.saveDir = SaveFolder::Default();
    }
    return Play(options, fullscreen);
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quarnel: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
