#pragma once

#include "engine/core/Engine.h"

#include <chrono>
#include <cstdint>
#include <functional>

using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;
using TimeSpan = std::chrono::milliseconds;

// Which clock an animation or a wait runs on: game time follows the time scale, real time does not.
enum class Clock { Game, Real };

// Frame time and the wall clock. Durations are in seconds.
class Time {
public:
    static float Delta(Clock clock = Clock::Game) { return clock == Clock::Game ? Get().delta : Get().realDelta; }

    // Seconds from the engine's start to this frame.
    static double Now(Clock clock = Clock::Game) { return clock == Clock::Game ? Get().now : Get().realNow; }
    static std::uint64_t Frame() { return Get().frame; }

    // A new scale takes effect with the next frame.
    static float Scale() { return Get().scale; }
    static void SetScale(float scale) { Get().scale = scale; }

    static int TargetFrameRate() { return Get().targetFrameRate; }
    static void SetTargetFrameRate(int rate) { Get().targetFrameRate = rate; }

    static DateTime UtcNow();

    // Replaces the system's clock, for a simulated run.
    static void SetWallClock(std::function<DateTime()> clock) { Get().wallClock = std::move(clock); }

private:
    friend class Engine;

    struct State {
        float delta = 0;
        float realDelta = 0;
        double now = 0;
        double realNow = 0;
        std::uint64_t frame = 0;
        float scale = 1;
        int targetFrameRate = 60;
        std::function<DateTime()> wallClock;
    };

    static State& Get() { return Engine::Service<State>(); }
    static void Advance(float seconds);
};
