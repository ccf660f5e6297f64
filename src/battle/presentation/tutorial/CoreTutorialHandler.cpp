/*
 * Turns battle signals into lessons: a roll raises at most one of the five events, and the
 * tutorial flags decide which. An unfinished first battle is set back to its start during
 * construction, and only then are attacks and applied spells recorded as steps. UITutorialForm
 * listens to the events and sets some of the later flags itself, through the same TutorialState.
 */
#include "battle/presentation/tutorial/CoreTutorialHandler.h"

#include "battle/rules/abilities/OverallAbilityResult.h"
#include "engine/di/SignalBus.h"
#include "engine/preferences/Preferences.h"
#include "world/events/ABattleEventData.h"
#include "world/map/Chapter.h"
#include "world/map/MapFetcher.h"

namespace UI::Forms {

using enum ETutorialStep;

void CoreTutorialHandler::Construct(Container& container) {
    container.Inject(tutorialState);
    const auto& signalBus = container.Resolve<SignalBus>();

    // The first battle is taught whole or not at all, so one that was broken off starts over.
    if (!tutorialState->IsComplete(FirstBattleLesson)) {
        // Lives to the end of the block, so the chapter amount, target event and flags change
        // within one transaction.
        const Preferences::Transaction together;
        container.Resolve<ChapterCollection>().CurrentChapter()->SetAmount(-1);
        container.Resolve<MapFetcher>().SetTargetEvent(0);
        tutorialState->Unset(FirstBattleLesson);
        Listen(signalBus.On<AttackStartedSignal>(), &CoreTutorialHandler::OnAttack);
        Listen(signalBus.On<ApplySpellSignal>(), &CoreTutorialHandler::OnApplyPower);
    }
    Listen(signalBus.On<PlayerRolledSignal>(), &CoreTutorialHandler::OnPlayerRoll);
    Listen(signalBus.On<EventFinishedSignal>(), &CoreTutorialHandler::OnEventFinished);
}

void CoreTutorialHandler::OnPlayerRoll(const PlayerRolledSignal& signal) {
    // A roll with both a critical and a low die teaches the critical first; the low one waits for
    // a later roll.
    if (!tutorialState->IsComplete(FirstHighRoll) && signal.Roll->HasCriticals()) {
        onHighRoll.Raise();
        tutorialState->Set(FirstHighRoll);
    } else if (!tutorialState->IsComplete(FirstReroll) && signal.Roll->HasLowRolls()) {
        // FirstReroll is left to OnApplyPower, so a low roll that brings no reroll can raise the
        // lesson again.
        onLowRoll.Raise();
    } else if (tutorialState->IsDue(LockDiceTutorial, FirstMetaTutorial)) {
        lockDiceTutorial.Raise(signal.Roll);
    } else if (tutorialState->IsDue(StrengthTutorial, SecondMetaTutorial)) {
        strengthAdded.Raise(signal.Roll);
    } else if (tutorialState->IsDue(ManaTutorial, FourthMetaTutorial)) {
        spellBattle.Raise(signal.Roll);
    }
}

void CoreTutorialHandler::OnEventFinished(const EventFinishedSignal& signal) {
    if (dynamic_cast<ABattleEventData*>(signal.EventData.Get()) != nullptr) {
        // A hero who wins before every lesson has come up is not sent back to the first battle for ever.
        tutorialState->Set(tutorialState->IsComplete(FirstVictory) ? SecondVictory : FirstBattleLesson);
    }
}

} // namespace UI::Forms
