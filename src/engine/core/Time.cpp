#include "engine/core/Time.h"

#include <algorithm>

DateTime Time::UtcNow() {
    const auto& wallClock = Get().wallClock;
    return wallClock ? wallClock() : std::chrono::time_point_cast<TimeSpan>(std::chrono::system_clock::now());
}

void Time::Advance(float seconds) {
    // After a hitch the game carries on from where it was instead of leaping ahead.
    constexpr float LongestStep = 0.1F;

    State& state = Get();
    state.realDelta = std::min(seconds, LongestStep);
    state.delta = state.realDelta * state.scale;
    state.now += state.delta;
    state.realNow += state.realDelta;
    ++state.frame;
}
