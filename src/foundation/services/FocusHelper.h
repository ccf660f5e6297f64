#pragma once

#include "engine/scene/Component.h"

namespace Utility {

// Measures how long the player was away from the game, across runs too.
class FocusHelper : public Component {
public:
    TimeSpan ExitTimeSpan() const { return exitTimeSpan; }
    void ResetExitTime() { SetExitTimeSpan({}); }

    // Carries the time away. One return may raise it twice: for the focus, and for the end of a pause.
    Event<TimeSpan> OnApplicationEntered;

private:
    void OnCreate() override;

    void SetExitTimeSpan(TimeSpan value);
    void Enter();

    TimeSpan exitTimeSpan{};
};

} // namespace Utility
