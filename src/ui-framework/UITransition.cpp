/*
 * Runs the three steps of a transition in order: the object's own first hook, the settings'
 * routine for its children, and its last hook. Hooks are optional and found by a cast; a missing
 * one becomes an empty routine. An active object gets a coroutine that waits for each step, an
 * inactive one has them merely begun, and both ways end by raising onCompleted.
 */
#include "ui-framework/UITransition.h"

#include "ui-framework/UIObject.h"
#include "ui-framework/VisibilityEvents.h"

namespace Orrelin::UI {

using namespace Events;

namespace {

template <class Hook>
Routine MakeHook(UIObject& object, Routine (Hook::*method)(bool), bool immediate) {
    auto* hook = dynamic_cast<Hook*>(&object);
    return hook != nullptr ? (hook->*method)(immediate) : Routine();
}

} // namespace

void UITransition::Run(UIObject& object, bool visible, const UITransitionSettings* settings, bool immediate) {
    Stop();
    const bool active = object.Object().ActiveInHierarchy();
    immediate = immediate || !active;
    Steps steps{visible ? MakeHook(object, &ITransitionPreVisible::OnPreVisible, immediate)
                        : MakeHook(object, &ITransitionPreInvisible::OnPreInvisible, immediate),
                settings != nullptr ? settings->Run(object, visible, immediate) : Routine(),
                visible ? MakeHook(object, &ITransitionPostVisible::OnPostVisible, immediate)
                        : MakeHook(object, &ITransitionPostInvisible::OnPostInvisible, immediate)};
    if (!active) {
        DoRunImmediately(std::move(steps), visible);
        return;
    }
    AddRoutine(object, DoRun(std::move(steps), visible));
}

void UITransition::Stop() {
    std::ranges::for_each(std::exchange(routines, {}), &TaskHandle::Stop);
}

TaskHandle UITransition::AddRoutine(UIObject& object, Routine routine) {
    const TaskHandle handle = object.Start(std::move(routine));
    // A routine that finished within Start has nothing left to stop.
    if (handle.IsRunning()) {
        routines.push_back(handle);
    }
    return handle;
}

Routine UITransition::DoRun(Steps steps, bool visible) {
    for (Routine& step : steps) {
        co_await step;
    }
    // Cleared before the event, since a listener may call Run again, and its Stop would otherwise
    // reach the very routine that is raising the event.
    routines.clear();
    onCompleted.Raise(visible);
}

void UITransition::DoRunImmediately(Steps steps, bool visible) const {
    for (Routine& step : steps) {
        step.Begin();
    }
    onCompleted.Raise(visible);
}

} // namespace Orrelin::UI
