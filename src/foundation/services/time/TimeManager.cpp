/*
 * Reduces a current scale, a global modifier and the pause state to the single scale handed to the
 * engine. The setters and the pause, resume and exit signals change one of these and then
 * recompute the result.
 */
#include "foundation/services/time/TimeManager.h"

#include "engine/core/Math.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "foundation/signals/ProjectSignals.h"

namespace Utility::TimeManager {

void TimeManager::Construct(Container& container) {
    container.Inject(signalBus);
}

void TimeManager::Initialize() {
    currentTimeScale = Time::Scale();
    Listen(signalBus->On<PauseGameSignal>(), &TimeManager::PlayerPauseGame);
    Listen(signalBus->On<ResumeGameSignal>(), &TimeManager::PlayerResumeGame);
    Listen(signalBus->On<ExitGameSignal>(), &TimeManager::PlayerExitGame);
}

void TimeManager::SetGlobalTimeScaleModifier(float value) {
    globalTimeScaleModifier = Math::Clamp01(value);
    UpdateTimeScale();
}

void TimeManager::SetTimeScale(float value) {
    currentTimeScale = value;
    UpdateTimeScale();
}

void TimeManager::UpdateTimeScale() const {
    // A current scale of 0.5 and a modifier of 0.5 give 0.25. A pause gives 0 but leaves the
    // current scale stored for the resume.
    Time::SetScale(freeze.Paused() ? 0 : currentTimeScale * globalTimeScaleModifier);
}

void TimeManager::PlayerPauseGame() {
    freeze.SetPaused(true);
    UpdateTimeScale();
}

void TimeManager::PlayerResumeGame() {
    freeze.SetPaused(false);
    // Also recomputes the scale, so the pause ends here. A modifier set earlier is lost.
    SetGlobalTimeScaleModifier(1);
}

void TimeManager::PlayerExitGame() {
    freeze.Stop();
    PlayerResumeGame();
}

} // namespace Utility::TimeManager
