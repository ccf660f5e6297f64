#pragma once

#include "engine/di/Container.h"
#include "foundation/data/progress/TutorialState.h"
#include "foundation/signals/ProjectSignals.h"

namespace UI::Forms {

// Keeps the flags of the first battles, and decides at each hand-over of the hero's roll which lesson is due.
class CoreTutorialHandler : public Owner {
public:
    void Construct(Container& container);

    Event<> onLowRoll;
    Event<> onHighRoll;
    Event<const std::shared_ptr<OverallAbilityResult>&> lockDiceTutorial;
    Event<const std::shared_ptr<OverallAbilityResult>&> strengthAdded;
    Event<const std::shared_ptr<OverallAbilityResult>&> spellBattle;

private:
    void OnPlayerRoll(const PlayerRolledSignal& signal);
    void OnAttack() { tutorialState->Set(ETutorialStep::FirstAttack); }
    void OnApplyPower() { tutorialState->Set(ETutorialStep::FirstReroll); }
    void OnEventFinished(const EventFinishedSignal& signal);

    TutorialState* tutorialState = nullptr;
};

} // namespace UI::Forms
