#pragma once

#include "ui-framework/testing/UITestRunnerEventSystem.h"
#include "ui-framework/testing/UITestType.h"

namespace Orrelin::UI::Testing {

// Works the interface by itself, as its test type dictates, to shake out faults. The template
// `debug/random-click-tester` has one, with its overlay, that can be added to any scene.
class UITestRunner : public Component {
public:
    void Describe(Fields& fields) override;

    void Play();
    void Stop();
    bool IsPlaying() const { return typeRunning != nullptr; }

    // Ignored unless it is playing.
    void Add(std::shared_ptr<UITestInputType> input);
    int GetNextId() { return nextId++; }

    // Unset until it first plays.
    const Ref<UITestRunnerEventSystem>& Events() const { return events; }

    UITestType* type = nullptr;
    Event<bool> onPlayingChanged;
    Event<> onEventSystemChanged;

private:
    void OnDisable() override { Stop(); }
    Routine Run();
    bool Step();
    bool JoinEventSystem();

    UITestType* typeRunning = nullptr;
    Ref<UITestRunnerEventSystem> events;
    std::vector<std::shared_ptr<UITestInputType>> typeInputList;
    TaskHandle routine;
    int nextId = 0;
};

} // namespace Orrelin::UI::Testing
