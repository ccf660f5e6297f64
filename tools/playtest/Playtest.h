#pragma once

#include "app/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Picture.h"
#include "playtest/Sight.h"

#include <functional>
#include <utility>

// The real game on a simulated clock, touched only as a player can: by pointer and keys. It draws nothing unless asked
// to. With the same seed and the same input, a run is the same every time.
class Playtest {
public:
    static constexpr float FrameTime = 1.0F / 60;

    // Without a save folder it uses a fresh temporary one, and without a seed, 1.
    explicit Playtest(LaunchOptions options = {}, AudioOutput audio = AudioOutput::Silent);
    ~Playtest();
    Playtest(const Playtest&) = delete;
    Playtest& operator=(const Playtest&) = delete;

    void Step();
    void Wait(float seconds);

    // False if the condition still does not hold after that many seconds.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = 30);

    // A target is a visible text in double quotes, the end of an object's path, or "X,Y" in pixels from the top left.
    // These wait for it to show, or to be ready for a tap, and throw if it never does.
    Vec2 WaitFor(std::string_view target);
    void Tap(std::string_view target);
    void Drag(std::string_view from, std::string_view to);

    // Where the target is at this moment, if it shows.
    static std::optional<Vec2> Locate(std::string_view target, bool mustTakeTaps = false);

    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void Press(Key key);

    // Moves the wall clock alone, as if the machine had slept.
    void JumpClock(TimeSpan span) { wallClock += span; }

    // Quits and starts again, or drops the game without its shutdown and starts again, `away` later.
    void Restart(TimeSpan away = {});
    void KillAndRestart();

    // From now on every frame is drawn, into memory.
    void StartDrawing();
    Picture Capture();

    std::uint64_t Seed() const { return options.seed.value_or(1); }
    const std::filesystem::path& SaveDir() const { return options.saveDir; }

    // Error lines of the log, over every restart.
    const std::vector<std::string>& Errors() const { return errors; }
    // Those errors, which are then forgotten, for a test that causes them on purpose.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    double SecondsPlayed() const { return static_cast<double>(frames) * FrameTime; }

    // Addresses that the game asked the browser to open.
    std::vector<std::string> openedPages;

    // Raised before and after each frame.
    Event<> onBeforeStep;
    Event<> onStep;

private:
    void Launch();
    void OpenWindow() const;
    Vec2 Await(std::string_view target, bool mustTakeTaps);

    LaunchOptions options;
    AudioOutput audio;
    bool ownsSaveDir = false;
    bool drawing = false;
    DateTime wallClock{std::chrono::seconds(1'700'000'000)};
    std::uint64_t frames = 0;
    std::vector<std::string> errors;
    Subscription log;
    std::optional<Application> application;
};
