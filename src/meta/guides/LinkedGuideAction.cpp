#include "meta/guides/LinkedGuideAction.h"

#include "engine/core/Log.h"
#include "engine/preferences/Preferences.h"

namespace UI::Meta {

namespace {

TimeSpan WholeMilliseconds(float seconds) {
    return TimeSpan(static_cast<int>(seconds * 1000));
}

template <class Kind, class Function, class... Services>
GuideChain MakeStep(GuideStep step, Function function, Services&... services) {
    return function ? std::make_shared<Kind>(std::move(step), services..., std::move(function)) : nullptr;
}

} // namespace

GuideChain LinkedGuideAction::ThenDo(GuideChain guideAction) {
    if (!guideAction) {
        return shared_from_this();
    }
    next = &guideAction->First();
    next->previous = shared_from_this();
    return guideAction;
}

GuideChain LinkedGuideAction::ThenDo(GuideStep nextStep, std::function<DisplayDialogSignal()> dialogSignalFunc,
                                     SignalBus& signalBus) {
    return ThenDo(
        MakeStep<LinkedDialogAction>(std::move(nextStep), std::move(dialogSignalFunc), tutorialState, signalBus));
}

GuideChain LinkedGuideAction::ThenDo(GuideStep nextStep, std::function<DisplayGuideHandSignal()> guideHandSignalFunc,
                                     SignalBus& signalBus) {
    return ThenDo(
        MakeStep<LinkedGuideHandAction>(std::move(nextStep), std::move(guideHandSignalFunc), tutorialState, signalBus));
}

GuideChain LinkedGuideAction::ThenDo(GuideStep nextStep, std::function<void()> action) {
    return ThenDo(MakeStep<LinkedImmediateAction>(std::move(nextStep), std::move(action), tutorialState));
}

GuideChain LinkedGuideAction::ThenDo(GuideStep nextStep, std::function<bool()> endConditionFunc) {
    return ThenDo(MakeStep<LinkedIntervalAction>(std::move(nextStep), std::move(endConditionFunc), tutorialState));
}

void LinkedGuideAction::Start() {
    if (previous && !previous->complete) {
        previous->Start();
    } else {
        Owner::Start(RunAfterDelay());
    }
}

void LinkedGuideAction::Complete() {
    // The steps that follow without a delay run now, and what they store reaches the disk with this one's in one step:
    // a kill never finds the index at a step that the list only passed through.
    const Preferences::Transaction together;
    if (step.associatedStep != ETutorialStep::None) {
        // The flag ends a list, often as the scene ends too. An index left over would be taken for the next list's.
        tutorialState.Set(step.associatedStep);
        tutorialState.SetMetaTutorialStep(0);
    }
    complete = true;
    Log::Info("[TUTORIAL] Completed {}", step.name);
    Owner::Start(StartNextAfterDelay());
}

Task<> LinkedGuideAction::RunAfterDelay() {
    Log::Info("[TUTORIAL] Starting {}", step.name);
    co_await Delay(WholeMilliseconds(step.preDelay));
    Act();
}

Task<> LinkedGuideAction::StartNextAfterDelay() {
    co_await Delay(WholeMilliseconds(step.postDelay));
    if (next) {
        next->Start();
    }
}

void LinkedImmediateAction::Act() {
    const Preferences::Transaction together;
    if (action) {
        action();
    }
    Complete();
}

Task<> LinkedIntervalAction::WaitForCondition() {
    co_await WaitUntil(endCondition);
    Complete();
}

} // namespace UI::Meta
