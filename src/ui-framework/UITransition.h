#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"

namespace Orrelin::UI {

class UIObject;
class UITransitionSettings;

// One object's way from hidden to shown or back: its own first hook, its visibility children, its last hook.
// It runs on if the object is deactivated, so that nobody waits for it forever and the input blocker comes off.
class UITransition {
public:
    // Takes the place of the running transition. With nothing to wait for, it completes within the call.
    void Run(UIObject& object, bool visible, const UITransitionSettings* settings, bool immediate);

    // A stopped transition never completes.
    void Stop();

    // Starts a routine on the object, to be stopped with the transition.
    TaskHandle AddRoutine(UIObject& object, Routine routine);

    Event<bool> onCompleted;

private:
    using Steps = std::array<Routine, 3>;

    Routine DoRun(Steps steps, bool visible);
    void DoRunImmediately(Steps steps, bool visible) const;

    std::vector<TaskHandle> routines;
};

} // namespace Orrelin::UI
