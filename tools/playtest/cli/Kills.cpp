#include "engine/core/Random.h"
#include "engine/preferences/Notices.h"
#include "playtest/bot/Ledger.h"
#include "playtest/cli/Commands.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace {

namespace fs = std::filesystem;
using FrameCount = std::atomic<int>;

// One process's share of a campaign. The same shift from the same save plays the same, frame for frame.
struct Shift {
    LaunchOptions launch;
    TimeSpan start;

    void Play(const std::function<void()>& onReady, const std::function<void()>& onStep) const {
        Playtest game(launch);
        game.JumpClock(start);
        onReady();
        const Subscription stepping = game.onStep.Subscribe(onStep);
        Report unread;
        RunCampaign(game, unread, {});
    }

    // The same shift, on a copy of the save as it is now.
    Shift Copy(const fs::path& folder) const {
        fs::remove_all(folder);
        fs::create_directories(launch.saveDir);
        fs::copy(launch.saveDir, folder);
        Shift copy = *this;
        copy.launch.saveDir = folder;
        return copy;
    }
};

// Plays a shift in a process of its own, and kills that `delay` after it has played `killFrame` frames. Gives the
// number of frames that it completed, or nothing if it finished the campaign first.
std::optional<int> PlayAndKill(const Shift& shift, int killFrame, std::chrono::microseconds delay) {
    void* shared = mmap(nullptr, sizeof(FrameCount), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    const pid_t child = shared != MAP_FAILED ? fork() : -1;
    if (child < 0) {
        throw std::runtime_error("Could not start a process");
    }
    const std::shared_ptr<FrameCount> frames(new (shared) FrameCount(0),
                                             [](FrameCount* count) { munmap(count, sizeof(FrameCount)); });
    if (child == 0) {
        bool failed = false;
        const Subscription log = Log::Written().Subscribe(
            [&failed](LogLevel level, std::string_view /*line*/) { failed |= level >= LogLevel::Error; });
        try {
            shift.Play([] {}, [&frames] { ++*frames; });
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
        }
        _exit(failed ? EXIT_FAILURE : EXIT_SUCCESS);
    }

    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        const bool isDue = *frames >= killFrame;
        std::this_thread::sleep_for(isDue ? delay : std::chrono::microseconds(500));
        if (isDue) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
    }
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
        return frames->load();
    }
    if (status != 0) {
        throw std::runtime_error(fmt::format("The game ended by itself with status {:#x}", status));
    }
    return std::nullopt;
}

// What the player owned before and after the frame that the kill fell in, found by playing the shift again.
std::pair<Ledger, Ledger> Replay(const Shift& shift, int lastFrame) {
    struct Done {};

    Ledger before;
    int frame = 0;
    const auto look = [&] {
        if (frame == lastFrame) {
            before = Ledger::Read();
        }
    };
    std::optional<Ledger> after;
    try {
        shift.Play(look, [&] {
            if (++frame > lastFrame) {
                after = Ledger::Read();
                throw Done();
            }
            look();
        });
    } catch (const Done&) {
        return {before, *after};
    }
    return {before, before};
}

// Counts what is missing or doubled as the game starts again, and once it has settled.
int Audit(const Shift& killed, const Ledger& before, const Ledger& after) {
    constexpr float SettleTime = 3;

    Playtest game(killed.launch);
    if (const std::optional<std::string> notice = Engine::Service<Notices>().Take()) {
        throw std::runtime_error("After a kill: " + *notice);
    }
    const Ledger found = Ledger::Read();
    if (!found.IsBetween(before, after)) {
        return before.Difference(found, true);
    }
    game.JumpClock(killed.start);
    game.Wait(SettleTime);
    return found.Difference(Ledger::Read(), false);
}

} // namespace

void RunKills(const LaunchOptions& options, Report& report, int times) {
    constexpr float MeanFrames = 40 / Playtest::FrameTime;
    constexpr float StartUpShare = 0.1F;
    constexpr int StartUpMicroseconds = 200'000;
    constexpr int FrameMicroseconds = 2'000;

    // The folder stays behind when something went wrong, as evidence.
    const fs::path folder = fs::temp_directory_path() / fmt::format("quarnel-kills-{}", getpid());
    Shift shift{options, {}};
    shift.launch.saveDir = folder / "save";
    shift.launch.seed = options.seed.value_or(1) << 32U;
    Random random(*shift.launch.seed);

    int kills = 0;
    int lost = 0;
    int campaigns = 0;
    for (bool finished = false; !finished || kills < times; ++*shift.launch.seed) {
        if (finished) {
            fs::remove_all(shift.launch.saveDir);
        }
        const bool atStartUp = random.Value() < StartUpShare;
        const int frame = atStartUp ? 0 : static_cast<int>(-MeanFrames * std::log(std::max(random.Value(), 1e-6F)));
        const std::chrono::microseconds delay(random.Range(0, atStartUp ? StartUpMicroseconds : FrameMicroseconds));

        const Shift twin = shift.Copy(folder / "before");
        const std::optional<int> played =
            PlayAndKill(shift, kills < times ? frame : std::numeric_limits<int>::max(), delay);
        finished = !played;
        if (played) {
            const auto [before, after] = Replay(twin, *played);
            shift.start +=
                std::chrono::seconds(static_cast<int>(static_cast<float>(*played) * Playtest::FrameTime) + 1);
            lost += Audit(shift.Copy(folder / "after"), before, after);
        }
        report["kills"] = kills += finished ? 0 : 1;
        report["lost"] = lost;
        report["campaigns"] = campaigns += finished ? 1 : 0;
    }
    if (lost == 0) {
        fs::remove_all(folder);
    }
}
