#pragma once

#include "engine/async/Owner.h"

namespace Utility::TimeManager {

class TimeManager;

// Slows the game to a crawl for a while. Durations are seconds of real time, not counting pauses.
class Freeze : public Owner {
public:
    static constexpr float defaultDuration = 0.5F;

    explicit Freeze(TimeManager& timeManager) : timeManager(timeManager) {}

    bool Paused() const { return paused; }
    void SetPaused(bool value) { paused = value; }

    // Takes the place of the freeze that was started before. The result may be awaited.
    TaskHandle Start(float duration = defaultDuration);
    void Stop() { running.Cancel(); }

    Task<> FreezeForSeconds(float duration, CancellationToken token);

    // For the default duration, and then for as long as the condition holds.
    Task<> FreezeWhile(std::function<bool()> condition, CancellationToken token);

    // The crawl is the same however far along the freeze is.
    void Update(float t);
    void Reset();

private:
    Task<> Hold(float duration, std::function<bool()> condition, CancellationToken token, std::string_view name);

    TimeManager& timeManager;
    CancellationSource running;
    bool paused = false;
};

} // namespace Utility::TimeManager
