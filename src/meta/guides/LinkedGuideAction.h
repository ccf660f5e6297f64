#pragma once

#include "engine/async/Owner.h"
#include "engine/di/SignalBus.h"
#include "foundation/data/progress/TutorialState.h"
#include "foundation/signals/ProjectSignals.h"

namespace UI::Meta {

class LinkedGuideAction;

// A chain of guide steps, known by its last one, which keeps all before it alive. Null is the empty chain.
using GuideChain = std::shared_ptr<LinkedGuideAction>;

// What every step of a chain has.
struct GuideStep {
    std::string name;
    float preDelay = 0;
    float postDelay = 0;
    ETutorialStep associatedStep = ETutorialStep::None; // Set when the step completes.
};

// One step of a guided tutorial. It waits, does its part, and once that is over waits again and starts the next.
class LinkedGuideAction : public Owner, public std::enable_shared_from_this<LinkedGuideAction> {
public:
    LinkedGuideAction(GuideStep step, TutorialState& tutorialState)
        : step(std::move(step)), tutorialState(tutorialState) {}

    const GuideChain& Previous() const { return previous; }
    LinkedGuideAction* Next() const { return next.Get(); }
    LinkedGuideAction& First() { return previous ? previous->First() : *this; }
    ETutorialStep AssociatedStep() const { return step.associatedStep; }
    bool IsComplete() const { return complete; }

    // Makes a chain follow this step, in place of whatever did, and returns the new end.
    GuideChain ThenDo(GuideChain guideAction);

    // The same for one new step: a dialog, a hand, an action or a wait. Without a function nothing is added.
    GuideChain ThenDo(GuideStep nextStep, std::function<DisplayDialogSignal()> dialogSignalFunc, SignalBus& signalBus);
    GuideChain ThenDo(GuideStep nextStep, std::function<DisplayGuideHandSignal()> guideHandSignalFunc,
                      SignalBus& signalBus);
    GuideChain ThenDo(GuideStep nextStep, std::function<void()> action);
    GuideChain ThenDo(GuideStep nextStep, std::function<bool()> endConditionFunc);

    // Runs the chain from its earliest step that is not complete.
    void Start();

protected:
    virtual void Act() = 0;
    void Complete();

private:
    Task<> RunAfterDelay();
    Task<> StartNextAfterDelay();

    GuideStep step;
    TutorialState& tutorialState;
    GuideChain previous;
    Ref<LinkedGuideAction> next;
    bool complete = false;
};

// Fires a signal that it makes when its turn comes, and completes on the signal that answers it.
template <class Request, class Answer>
class LinkedSignalAction : public LinkedGuideAction {
public:
    LinkedSignalAction(GuideStep step, TutorialState& tutorialState, SignalBus& signalBus,
                       std::function<Request()> makeSignal)
        : LinkedGuideAction(std::move(step), tutorialState), signalBus(signalBus), makeSignal(std::move(makeSignal)) {}

private:
    void Act() override {
        answer = signalBus.On<Answer>().Subscribe([this] {
            answer.End();
            Complete();
        });
        signalBus.Fire(makeSignal());
    }

    SignalBus& signalBus;
    std::function<Request()> makeSignal;
    Subscription answer;
};

using LinkedDialogAction = LinkedSignalAction<DisplayDialogSignal, DismissDialogSignal>;
using LinkedGuideHandAction = LinkedSignalAction<DisplayGuideHandSignal, DismissGuideHandSignal>;

// Does something, and is complete.
class LinkedImmediateAction : public LinkedGuideAction {
public:
    LinkedImmediateAction(GuideStep step, TutorialState& tutorialState, std::function<void()> action)
        : LinkedGuideAction(std::move(step), tutorialState), action(std::move(action)) {}

private:
    void Act() override;

    std::function<void()> action;
};

// Completes once a condition holds.
class LinkedIntervalAction : public LinkedGuideAction {
public:
    LinkedIntervalAction(GuideStep step, TutorialState& tutorialState, std::function<bool()> endCondition)
        : LinkedGuideAction(std::move(step), tutorialState), endCondition(std::move(endCondition)) {}

private:
    void Act() override { Owner::Start(WaitForCondition()); }
    Task<> WaitForCondition();

    std::function<bool()> endCondition;
};

} // namespace UI::Meta
