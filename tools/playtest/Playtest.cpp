/*
 * Plays the game from code, one frame at a time. Input goes into a queue, and Step moves a clock
 * of its own and runs one engine frame, so waits are counted in played time. Taps and drags by
 * name poll Locate until the target shows, then act on its point. Launch builds a new application
 * at the start and at each restart, while the save folder, clock, frame count and recorded errors
 * stay with this object.
 */
#include "playtest/Playtest.h"

#include "engine/core/Screen.h"
#include "engine/platform/Window.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/services/Browser.h"

#include <sstream>

namespace {

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "quarnel-playtest-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("Could not make a temporary save folder");
    }
    return pattern;
}

std::optional<Vec2> ParsePoint(std::string_view text) {
    std::istringstream stream{std::string(text)};
    Vec2 point;
    char comma = 0;
    // The whole text must be used up, or it is no point. y is given from the top and turned over:
    // on a screen 720 high, "600,400" becomes (600, 320).
    if (stream >> point.x >> comma >> point.y && comma == ',' && stream.eof()) {
        return Vec2(point.x, Screen::Size().y - point.y);
    }
    return std::nullopt;
}

} // namespace

Playtest::Playtest(LaunchOptions launchOptions, AudioOutput audio)
    : options(std::move(launchOptions)), audio(audio), ownsSaveDir(options.saveDir.empty()) {
    if (ownsSaveDir) {
        options.saveDir = MakeTemporaryFolder();
    }
    options.log.console = options.log.level.has_value();
    // Subscribed before Launch, so errors logged while the game starts are recorded too.
    log = Log::Written().Subscribe([this](LogLevel level, std::string_view line) {
        if (level >= LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    Launch();
}

Playtest::~Playtest() {
    // The application goes first, so it no longer uses the folder when that is deleted. A folder
    // chosen by the caller is left alone.
    application.reset();
    if (ownsSaveDir) {
        std::error_code ignored;
        std::filesystem::remove_all(options.saveDir, ignored);
    }
}

void Playtest::Step() {
    // Frames of 17, 17 and 16 ms keep the wall clock in step with the frame time.
    wallClock += TimeSpan(++frames % 3 == 0 ? 16 : 17);
    onBeforeStep.Raise();
    Engine::Current().RunFrame(FrameTime);
    onStep.Raise();
}

void Playtest::Wait(float seconds) {
    for (int remaining = Math::RoundToInt(seconds / FrameTime); remaining > 0; --remaining) {
        Step();
    }
}

bool Playtest::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // Looking costs more than a frame does, and nobody reacts within a twentieth of a second.
    constexpr float Glance = 3 * FrameTime;

    // The condition is tested before the deadline, so one that already holds returns without
    // running a frame.
    for (const double deadline = SecondsPlayed() + seconds; !condition(); Wait(Glance)) {
        if (SecondsPlayed() >= deadline) {
            return false;
        }
    }
    return true;
}

Vec2 Playtest::WaitFor(std::string_view target) {
    return Await(target, false);
}

void Playtest::Tap(std::string_view target) {
    Tap(Await(target, true));
}

void Playtest::Drag(std::string_view from, std::string_view to) {
    const Vec2 start = Await(from, true);
    Drag(start, Await(to, false));
}

// Takes a point, a text in quotes or an object path. A point is returned as it is, even when the
// target must take taps.
std::optional<Vec2> Playtest::Locate(std::string_view target, bool mustTakeTaps) {
    if (const std::optional<Vec2> point = ParsePoint(target)) {
        return point;
    }
    const bool isText = target.size() > 2 && target.starts_with('"') && target.ends_with('"');
    for (SceneObject* object :
         isText ? Sight::FindText(target.substr(1, target.size() - 2)) : Sight::FindPath(target)) {
        // Several objects may match, so the search goes on past those that have no point or refuse
        // taps.
        const std::optional<Vec2> point = Sight::PointOf(*object);
        if (point && (!mustTakeTaps || Sight::CanTap(*object))) {
            return point;
        }
    }
    return std::nullopt;
}

void Playtest::Tap(Vec2 point) {
    for (const auto kind : {PointerInput::Kind::Down, PointerInput::Kind::Up}) {
        Input::Queue({.kind = kind, .position = point, .pointerId = 0});
        Wait(2 * FrameTime);
    }
}

void Playtest::Drag(Vec2 from, Vec2 to) {
    constexpr int Moves = 12;

    Input::Queue({.kind = PointerInput::Kind::Down, .position = from, .pointerId = 0});
    for (int move = 1; move <= Moves; ++move) {
        Step();
        // Move 12 has the fraction 12 / 12 = 1, so the pointer rests exactly on the goal before it
        // is released.
        Input::Queue({.position = Math::Lerp(from, to, static_cast<float>(move) / Moves), .pointerId = 0});
    }
    Wait(0.1F);
    Input::Queue({.kind = PointerInput::Kind::Up, .position = to, .pointerId = 0});
    Step();
}

void Playtest::Press(Key key) {
    Input::Queue(key);
    Step();
}

void Playtest::Restart(TimeSpan away) {
    // The old game hears of quitting before the clock jumps, so the time away falls between its
    // end and the next start.
    Engine::Current().onQuitting.Raise();
    JumpClock(away);
    Launch();
}

void Playtest::KillAndRestart() {
    // Must come before Launch, which destroys the application these preferences belong to. The
    // quitting signal is left out, as in a crash.
    Engine::Service<Preferences>().Abandon();
    Launch();
}

void Playtest::StartDrawing() {
    // Set before OpenWindow, which passes it on to the renderer; Launch reads it again after a
    // restart.
    drawing = true;
    OpenWindow();
}

Picture Playtest::Capture() {
    OpenWindow();
    return Renderer::Get().Capture();
}

void Playtest::Launch() {
    application.reset();
    // A game that starts again does not roll the same dice again.
    LaunchOptions launch = options;
    // The seed depends on the frames played, so the same script gets the same dice: after 3 frames
    // it is Seed() + 3,145,728.
    launch.seed = Seed() + (frames << 20U);
    application.emplace(launch, audio);
    // The clock and the opener are in place before Begin, so the game's first frame already uses
    // them.
    Time::SetWallClock([this] { return wallClock; });
    Browser::SetOpener([this](const std::string& address) {
        openedPages.push_back(address);
        return true;
    });
    if (drawing) {
        OpenWindow();
    }
    application->Begin();
}

void Playtest::OpenWindow() const {
    // An existing window is kept. Capture alone opens one without switching drawing on.
    if (Engine::Find<Window>() == nullptr) {
        Engine::Provide(std::make_shared<Window>(WindowOptions{.size = options.size, .offscreen = true}));
    }
    Renderer::Get().SetDrawing(drawing);
}

Vec2 Playtest::Await(std::string_view target, bool mustTakeTaps) {
    std::optional<Vec2> point;
    WaitUntil([&] { return (point = Locate(target, mustTakeTaps)).has_value(); });
    if (!point) {
        // Looks once more without asking for taps, to tell a target that is blocked from one that
        // is not there.
        const bool shows = Locate(target).has_value();
        throw std::runtime_error(fmt::format("{} {}", target, shows ? "takes no taps" : "never showed"));
    }
    return *point;
}
