/*
 * Measures how the game performs and writes the figures into a report. RunBench first gets hold of
 * a save from late in a campaign, by playing one or by copying the folder it was given, and then
 * runs the chosen measurements, each on its own copy of that save or on an empty folder. Process
 * starts are timed from outside through GameProcess; frames and scene changes are timed in this
 * process, by stepping a Playtest. Saves owns all the folders and has to outlive the games that
 * use them.
 */
#include "engine/content/Content.h"
#include "engine/platform/ThreadClock.h"
#include "engine/preferences/Preferences.h"
#include "foundation/data/inventory/InventoryItems.h"
#include "foundation/start/SceneLoader.h"
#include "meta/flyby/UIFlyByHelper.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Hands.h"
#include "playtest/bot/VillageTactics.h"
#include "playtest/cli/FrameMeter.h"
#include "playtest/cli/GameProcess.h"

#include <malloc.h>
#include <unistd.h>

#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr float SettleTime = 5;

// Hands out save folders, and removes them when it goes.
class Saves {
public:
    explicit Saves(LaunchOptions options) : options(std::move(options)) {}
    ~Saves() {
        // The overload with an error code is used because a destructor must not throw; a folder
        // that cannot be removed is left behind.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    Saves(const Saves&) = delete;
    Saves& operator=(const Saves&) = delete;

    // Changes the stored options as well as returning them, which Late relies on. The folders are
    // named 1, 2, 3 and so on, so they never clash with "late".
    LaunchOptions New() {
        options.saveDir = root / std::to_string(++count);
        fs::create_directories(options.saveDir);
        return options;
    }

    // A copy of the save that was kept.
    LaunchOptions Late() {
        // Without the recursive option, copy takes the files of the folder but not its subfolders.
        fs::copy(root / "late", New().saveDir);
        return options;
    }

    void KeepAsLate(const fs::path& folder) const {
        // The root does not exist yet if no folder has been handed out, as when the bench is given
        // a save.
        fs::create_directories(root);
        fs::copy(folder, root / "late");
    }

private:
    LaunchOptions options;
    fs::path root = fs::temp_directory_path() / fmt::format("quarnel-bench-{}", getpid());
    int count = 0;
};

// The other measurements start from a visit to the village late in this campaign, when there is the most on screen.
void MeasureCampaign(Saves& saves, Report& report) {
    constexpr int LateEvent = 20;

    // Starts before the game does, so loading counts too. An hour of play in 60 000 ms gives a
    // speedup of 60.
    const Stopwatch stopwatch;
    Playtest game(saves.New());
    Bot bot(game, game.Seed());
    bot.PlayUntil([] { return Bot::Progress() >= LateEvent && Hands::IsInScene("Meta") && AreIconsInFlight(); });
    // The checkpoint has to come before the folder is copied, and the copy before the bot plays on
    // and changes the save.
    Engine::Service<Preferences>().Checkpoint();
    saves.KeepAsLate(game.SaveDir());
    bot.PlayUntil(Bot::HasFinished);
    report["speedup"] = std::round(game.SecondsPlayed() * 1000 / stopwatch.Milliseconds());
}

void MeasureProcess(Saves& saves, Report& report) {
    constexpr int Starts = 7;

    std::vector<double> times;
    while (times.size() < Starts) {
        // The folder is made before the stopwatch starts, so only the start of the process is
        // timed. Each start gets an empty one, and the median of the seven is reported.
        const LaunchOptions options = saves.New();
        const Stopwatch stopwatch;
        GameProcess game(options);
        game.AwaitLog("The first picture is up");
        times.push_back(stopwatch.Milliseconds() / 1000);
    }
    report["first_picture_s"] = Percentile(times, 0.5);

    GameProcess game(saves.Late());
    game.AwaitLog("Meta loaded");
    // This is real time, since the game runs in a process of its own; elsewhere the same constant
    // is passed to Wait as game time.
    std::this_thread::sleep_for(std::chrono::duration<float>(SettleTime));
    report["village_resident_mb"] = MemoryOf(game.Id(), "VmRSS");
}

// Gives a hundred coins whenever the last hundred have arrived, and counts only the frames in which any are under way.
Report MeasureFlyBy(Playtest& game) {
    constexpr int Icons = 100;

    auto& helper = Hands::Read<UI::Utilities::UIFlyByHelper>();
    auto& gold = Content::Get().Load<PlayerInventoryCurrencyObject>("items/Gold");
    // The meter is subscribed to the game's steps, so the loop only has to keep icons flying and
    // step until enough frames were counted.
    const FrameMeter meter(game, AreIconsInFlight);
    std::size_t most = 0;
    while (!meter.IsDone()) {
        if (!AreIconsInFlight()) {
            helper.Start(helper.Give(helper.Parent(), &gold, Icons));
        }
        most = std::max(most, helper.Parent()->Children().size());
        game.Step();
    }
    Report summary = meter.Summary();
    summary["icons"] = most;
    return summary;
}

void MeasureFrames(Saves& saves, Report& report) {
    Playtest game(saves.Late(), AudioOutput::Speakers);
    game.StartDrawing();
    game.WaitUntil([] { return Hands::IsInScene("Meta"); });
    game.Wait(SettleTime);

    // An ordered_json keeps its keys in a vector, so adding one to the report may move the others.
    // No key may be added to it while this reference is in use, which is why the worst ratio is
    // written last.
    Report& screens = report["screens"];
    // This meter stays subscribed until the function ends, but takes no more frames once it is
    // done, so it does not disturb the later ones.
    const FrameMeter idle(game, [] { return true; });
    game.WaitUntil([&idle] { return idle.IsDone(); });
    screens["village-idle"] = idle.Summary();
    screens["village-flyby"] = MeasureFlyBy(game);

    Bot bot(game, game.Seed());
    Utility::SceneLoader::GoToWorld();
    game.Wait(SettleTime);
    // The bot may leave the battle for the village before the meter is done. Those frames are
    // passed over.
    const FrameMeter battle(game, [] { return Hands::IsInScene("World"); });
    bot.PlayUntil([&battle] { return battle.IsDone(); });
    screens["battle"] = battle.Summary();

    double worst = 0;
    for (const Report& screen : screens) {
        worst = std::max(worst, screen["floor_ratio"].get<double>());
    }
    report["floor_ratio"] = worst;
}

// A change lasts from the frame that loads a scene to the first picture of that scene alone. The driver's share counts.
void MeasureSceneChanges(Saves& saves, Report& report) {
    constexpr int WarmUpChanges = 20;
    constexpr int Changes = 200;
    constexpr float Stay = 0.05F;

    Playtest game(saves.Late(), AudioOutput::Speakers);
    game.StartDrawing();
    std::vector<double> times;
    const auto change = [&](const char* next, const char* previous) {
        // Set anew before each step, so it ends up at the start of the very frame that brought in
        // the next scene. That scene must not be there yet when this is called, or the start would
        // stay 0.
        double start = 0;
        while (SceneManager::Get().Find(next) == nullptr) {
            start = ThreadSeconds();
            game.Step();
        }
        while (SceneManager::Get().Find(previous) != nullptr) {
            game.Step();
        }
        // One more step, for the first picture without the previous scene.
        game.Step();
        times.push_back((ThreadSeconds() - start) * 1000);
        game.Wait(Stay);
    };
    // Each round makes two changes, so the count should be even: 20 is ten trips there and back.
    const auto goBackAndForth = [&](int changes) {
        for (; changes > 0; changes -= 2) {
            Utility::SceneLoader::GoToWorld();
            change("World", "Meta");
            Utility::SceneLoader::GoToMeta();
            change("Meta", "World");
        }
        const auto heap = mallinfo2();
        // Adds the blocks in use to those mapped on their own, and rounds to hundredths of a
        // megabyte: 52 428 800 bytes become 5000 hundredths, or 50.
        return Report{{"heap_mb", std::round(static_cast<double>(heap.uordblks + heap.hblkhd) / 1024 / 10.24) / 100},
                      {"resident_mb", MemoryOf(getpid(), "VmRSS")}};
    };

    // Must come first: it waits for the village that loads at the start, and the report takes
    // times[0] and times[1] to be the first village and the first world.
    change("Meta", "Start");
    report["memory"]["before"] = goBackAndForth(WarmUpChanges);
    report["memory"]["after_200_changes"] = goBackAndForth(Changes);
    // A percentile of a single value merely rounds it. The median and the maximum are taken over
    // all 221 changes, the first ones and the warm-up included.
    report["scene_change_ms"] = {{"first_village", Percentile({times[0]}, 1)},
                                 {"first_world", Percentile({times[1]}, 1)},
                                 {"p50", Percentile(times, 0.5)},
                                 {"max", Percentile(times, 1)}};
}

} // namespace

void RunBench(const LaunchOptions& options, Report& report, const std::string& only) {
    // Sound is decoded and mixed as in real play, but nobody has to hear it.
    setenv("ALSOFT_DRIVERS", "null", 0);

    Saves saves(options);
    if (options.saveDir.empty()) {
        MeasureCampaign(saves, report);
    } else {
        saves.KeepAsLate(options.saveDir);
    }
    for (const auto& [name, measure] : {std::pair("process", &MeasureProcess), std::pair("frames", &MeasureFrames),
                                        std::pair("scenes", &MeasureSceneChanges)}) {
        // An empty name runs all three. The late save is prepared whichever is chosen.
        if (only.empty() || only == name) {
            measure(saves, report);
        }
    }
}
