/*
 * Holds the time scale at a hundredth for a stretch of real time, then sets it back to 1. Both
 * kinds of freeze run through Hold and differ only in the condition that can prolong them.
 */
#include "foundation/services/time/Freeze.h"

#include "engine/core/Log.h"
#include "foundation/services/time/TimeManager.h"

namespace Utility::TimeManager {

TaskHandle Freeze::Start(float duration) {
    // Cancelling the old freeze sets the scale back to 1, so it must happen before the new one
    // lowers it.
    Stop();
    running = CancellationSource();
    return Owner::Start(FreezeForSeconds(duration, running.Token()));
}

Task<> Freeze::FreezeForSeconds(float duration, CancellationToken token) {
    Log::Info("Starting freeze for {0}", duration);
    return Hold(duration, [] { return false; }, std::move(token), "freeze");
}

Task<> Freeze::FreezeWhile(std::function<bool()> condition, CancellationToken token) {
    Log::Info("Starting conditional freeze");
    return Hold(defaultDuration, std::move(condition), std::move(token), "conditional freeze");
}

void Freeze::Update(float /*t*/) {
    constexpr float FrozenScale = 0.01F;
    timeManager.SetTimeScale(FrozenScale);
}

void Freeze::Reset() {
    timeManager.SetTimeScale(1);
}

Task<> Freeze::Hold(float duration, std::function<bool()> condition, CancellationToken token, std::string_view name) {

    // A cancellation thaws at once, and so cannot undo a freeze that is started right after it.
    const auto holding = std::make_shared<bool>(true);
    Update(0);
    // The shared flag dies with the coroutine, so a cancel after the freeze has ended leaves the
    // time scale alone.
    token.OnCancel([this, name, stillHolding = std::weak_ptr(holding)] {
        if (!stillHolding.expired()) {
            Log::Info("Cancelled {}", name);
            Reset();
        }
    });

    float elapsed = 0;
    while (!token.IsCancelled()) {
        if (elapsed >= duration && !paused && !condition()) {
            Reset();
            break;
        }
        // The scale is set anew each frame, which overrides a change made in between.
        Update(duration > 0 ? elapsed / duration : 1);
        co_await NextFrame();
        // Game time would crawl too: at a scale of 0.01, half a second would last 50.
        elapsed += paused ? 0 : Time::Delta(Clock::Real);
    }
}

} // namespace Utility::TimeManager
