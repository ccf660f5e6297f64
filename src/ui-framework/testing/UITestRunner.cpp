/*
 * Plays a test by ticking the chosen type and its gestures once a frame. Play starts the routine,
 * each Step keeps the event module on the current event system, and Stop clears the gestures and
 * queued events however the run ends.
 */
#include "ui-framework/testing/UITestRunner.h"

#include "engine/content/Fields.h"

namespace Orrelin::UI::Testing {

void UITestRunner::Describe(Fields& fields) {
    fields.Optional("type", type);
}

void UITestRunner::Play() {
    if (IsPlaying()) {
        return;
    }
    if (type == nullptr) {
        Log::Warning("UI Test Runner: Missing test data");
        return;
    }
    typeRunning = type;
    routine = StartRoutine(Run());
    // The run may have ended within StartRoutine, and then there is no start to announce.
    if (IsPlaying()) {
        onPlayingChanged.Raise(true);
    }
}

void UITestRunner::Stop() {
    // Emptying typeRunning first makes a second call return here, so the end is announced once.
    if (std::exchange(typeRunning, nullptr) == nullptr) {
        return;
    }
    nextId = 0;
    typeInputList.clear();
    if (events) {
        events->Clear();
    }
    routine.Stop();
    onPlayingChanged.Raise(false);
}

void UITestRunner::Add(std::shared_ptr<UITestInputType> input) {
    if (IsPlaying()) {
        typeInputList.push_back(std::move(input));
    }
}

Routine UITestRunner::Run() {
    while (Step()) {
        co_await NextFrame();
    }
    Stop();
}

bool UITestRunner::Step() {
    if (!IsPlaying() || !typeRunning->IsRunning() || !JoinEventSystem()) {
        return false;
    }
    // Choosing another type during a run ends it.
    if (typeRunning != type) {
        Log::Warning("UI Test Runner: Missing test data");
        return false;
    }
    typeRunning->Tick(*this, Selectable::All());
    // The type goes first, so a gesture it adds is ticked in the same frame. Going backwards, an
    // erased entry shifts only those already ticked.
    for (std::size_t i = typeInputList.size(); i-- > 0;) {
        if (!typeInputList[i]->Tick()) {
            typeInputList.erase(typeInputList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return true;
}

// A new scene brings a new event system, and only the one in charge runs its modules.
bool UITestRunner::JoinEventSystem() {
    const EventSystem* current = EventSystem::Current();
    if (current == nullptr) {
        Log::Warning("UI Test Runner: Missing event system");
        return false;
    }
    if (!events || &events->Object() != &current->Object()) {
        if (events) {
            events->Destroy();
        }
        events = &current->Object().AddComponent<UITestRunnerEventSystem>();
        onEventSystemChanged.Raise();
    }
    return true;
}

} // namespace Orrelin::UI::Testing
