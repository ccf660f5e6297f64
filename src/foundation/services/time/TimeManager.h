#pragma once

#include "foundation/services/time/Freeze.h"

class Container;
class SignalBus;

namespace Utility::TimeManager {

// Owns the engine's time scale: the current scale times a global modifier, and nothing at all during a pause.
class TimeManager : public Owner {
public:
    void Construct(Container& container);
    void Initialize();

    // From 0 to 1.
    float GlobalTimeScaleModifier() const { return globalTimeScaleModifier; }
    void SetGlobalTimeScaleModifier(float value);

    float CurrentTimeScale() const { return currentTimeScale; }
    void SetTimeScale(float value);
    void UpdateTimeScale() const;

    Utility::TimeManager::Freeze& Freeze() { return freeze; }

private:
    void PlayerPauseGame();
    void PlayerResumeGame();
    void PlayerExitGame();

    SignalBus* signalBus = nullptr;
    float globalTimeScaleModifier = 1;
    float currentTimeScale = 1;
    Utility::TimeManager::Freeze freeze{*this};
};

} // namespace Utility::TimeManager
