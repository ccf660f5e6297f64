/*
 * Plays each lesson as a chain of callbacks: Say shows a line and runs its follow-up once the
 * dialog is dismissed, and the last follow-up points the hand or sets a flag. Lessons that need an
 * action wait for ApplySpellSignal through the single powerUsed subscription. The roll being
 * taught is kept in currentResult, since the steps that use it run long after the event that
 * brought it. CoreTutorialHandler chooses the lesson; the form finishes the lock-dice, strength
 * and mana lessons by setting their flags.
 */
#include "battle/presentation/tutorial/UITutorialForm.h"

#include "battle/presentation/dice/DiceUI.h"
#include "battle/rules/abilities/Abilities.h"
#include "battle/rules/abilities/OverallAbilityResult.h"
#include "foundation/data/hero/Spells.h"
#include "foundation/services/utility/Placement.h"

namespace UI::Forms {

void UITutorialForm::Describe(Fields& fields) {
    UIForm::Describe(fields);
    fields.Required("hand", hand);
    fields.Required("rollBar", rollBar);
    fields.Required("rerollButton", rerollButton);
    fields.Required("firstPowerSlot", firstPowerSlot);
    fields.Required("manaContainer", manaContainer);
    fields.Required("tutorialTapHandler", tutorialTapHandler);
}

void UITutorialForm::Construct(Container& container) {
    container.Inject(tutorialHandler, tutorialState, signalBus);
}

// Only the lock-dice and mana lessons need the blocker. The others leave the controls free, so a
// stray tap there does no harm to the sequence.
bool UITutorialForm::ShouldTapsBeBlocked() const {
    return tutorialState->IsDue(ETutorialStep::LockDiceTutorial, ETutorialStep::FirstMetaTutorial) ||
           tutorialState->IsDue(ETutorialStep::ManaTutorial, ETutorialStep::FourthMetaTutorial);
}

void UITutorialForm::OnCreate() {
    UIForm::OnCreate();
    tutorialTapHandler->Object().SetActive(ShouldTapsBeBlocked());
    HideHand();
    // These two lessons are heard only if still open when the form is created, whereas the three
    // below are always heard and rely on the handler's IsDue checks.
    if (!tutorialState->IsComplete(ETutorialStep::FirstReroll)) {
        Listen(tutorialHandler->onLowRoll, &UITutorialForm::OnLowRoll);
    }
    if (!tutorialState->IsComplete(ETutorialStep::FirstHighRoll)) {
        Listen(tutorialHandler->onHighRoll, &UITutorialForm::OnHighRoll);
    }
    Listen(tutorialHandler->lockDiceTutorial, &UITutorialForm::LockDiceTutorial);
    Listen(tutorialHandler->strengthAdded, &UITutorialForm::StrengthAddedRoll);
    Listen(tutorialHandler->spellBattle, &UITutorialForm::OnSpellBattle);
}

void UITutorialForm::OnLowRoll() {
    Say("This roll is not very good. Let's re-roll the dice.", rollBar->GetTransform(), RelativePlacement::Right,
        [this] { MoveHandToRerollButton(); });
}

void UITutorialForm::OnHighRoll() {
    Say("Rolling a 6 will activate your special ability and add 3 damage to your attack.", rollBar->GetTransform(),
        RelativePlacement::Right, [this] {
            Say("Now tap the button under an enemy to attack it.", rollBar->GetTransform(), RelativePlacement::Right);
        });
}

void UITutorialForm::LockDiceTutorial(const std::shared_ptr<OverallAbilityResult>& roll) {
    currentResult = roll;
    Say("A decent roll, but could be better. Let's keep the 5.", rollBar->GetTransform(), RelativePlacement::Right,
        [this] { Start(MoveHandToGoodDice()); });
}

void UITutorialForm::StrengthAddedRoll(const std::shared_ptr<OverallAbilityResult>& roll) {
    const auto strength = std::ranges::find_if(roll->Results(), [](const auto& result) {
        return dynamic_cast<AddStrengthAbility*>(result->Ability()) != nullptr;
    });
    // The end test comes first, so the iterator is not dereferenced when the roll holds no
    // strength result. Without a widget to point at, the line is shown beside the roll bar.
    const bool hasWidget = strength != roll->Results().end() && (*strength)->UIInstance();
    Say("Your weapon strength is added to your attack damage",
        hasWidget ? (*strength)->UIInstance()->GetTransform() : rollBar->GetTransform(), RelativePlacement::Right,
        [this] { OnStrengthAddedInfoSeen(); });
}

Task<> UITutorialForm::OnSpellBattle(std::shared_ptr<OverallAbilityResult> roll) {
    // ManaTutorial is set only when the lesson ends, so further rolls can raise this event
    // meanwhile. The flag stays true afterwards, which keeps a second run from restarting the
    // dialog over the first.
    if (std::exchange(spellTutorialActive, true)) {
        co_return;
    }
    currentResult = std::move(roll);
    // The dialog is placed beside the container, so it waits until that is fully in view.
    co_await WaitUntil([this] { return manaContainer->FullyVisible(); });
    Say("At the start of every turn you will gain 1 MANA POINT", manaContainer->GetTransform(),
        RelativePlacement::Above, [this] { OnManaShown(); });
}

void UITutorialForm::MoveHandToRerollButton() {
    // The reroll itself ends the lesson rather than the click, which may be refused while every die is locked.
    powerUsed = Subscribe(signalBus->On<ApplySpellSignal>(), &UITutorialForm::HideHandAfterReroll);
    PointAt(rerollButton->Button()->GetRectTransform(), RelativePlacement::Right);
}

void UITutorialForm::HideHandAfterReroll() {
    powerUsed.End();
    HideHand();
    tutorialTapHandler->Object().SetActive(false);
}

Task<> UITutorialForm::MoveHandToGoodDice() {
    // Takes the highest die, and the first of them on a tie: 2, 5, 5 gives the first 5. The roll
    // must hold at least one die, since the maximum of an empty range is undefined. The shared
    // pointer keeps the die alive across the wait below.
    const std::shared_ptr<DiceResult> goodDie = std::ranges::max(currentResult->DiceResults(), {}, &DiceResult::Result);
    PointAt(goodDie->DiceUI()->GetRectTransform(), RelativePlacement::Right);
    // Only this die accepts a tap for now, so the player can neither lock another one nor reroll
    // before it is locked.
    tutorialTapHandler->SetTargets({&goodDie->DiceUI()->DiceButton()->GetTransform()});
    co_await WaitUntil([goodDie] { return goodDie->Locked(); });

    tutorialTapHandler->SetTargets({&rerollButton->Button()->GetTransform()});
    PointAt(rerollButton->Button()->GetRectTransform(), RelativePlacement::Right);
    // Locking the die is not enough to finish the lesson; the flag waits for the reroll itself.
    powerUsed = Subscribe(signalBus->On<ApplySpellSignal>(), [this] {
        HideHandAfterReroll();
        tutorialState->Set(ETutorialStep::LockDiceTutorial);
    });
}

void UITutorialForm::OnStrengthAddedInfoSeen() {
    tutorialState->Set(ETutorialStep::StrengthTutorial);
}

void UITutorialForm::OnManaShown() {
    Say("Use MANA POINTS to activate POWERS", firstPowerSlot->GetTransform(), RelativePlacement::Above,
        [this] { OnPowersShown(); });
}

void UITutorialForm::OnPowersShown() {
    Say("Remember you have 1 FREE RE-ROLL each turn", rerollButton->GetTransform(), RelativePlacement::Above,
        [this] { GuideToCleave(); });
}

void UITutorialForm::GuideToCleave() {
    PointAt(firstPowerSlot->GetRectTransform(), RelativePlacement::Above);
    // From here every control can be tapped again, so other spells may be applied before the one
    // being taught. CompletedManaTutorial therefore checks which spell arrived.
    tutorialTapHandler->Object().SetActive(false);
    powerUsed = Subscribe(signalBus->On<ApplySpellSignal>(), &UITutorialForm::CompletedManaTutorial);
}

void UITutorialForm::CompletedManaTutorial(const ApplySpellSignal& signal) {
    // A signal without a spell, or with another ability, leaves both the hand and the subscription
    // in place, and the lesson goes on.
    if (signal.Spell != nullptr && dynamic_cast<CleaveAbility*>(signal.Spell->Ability()) != nullptr) {
        powerUsed.End();
        HideHand();
        hand->GetTransform().SetLocalRotation(Math::NoRotation);
        tutorialState->Set(ETutorialStep::ManaTutorial);
    }
}

void UITutorialForm::Say(std::string text, Transform& target, RelativePlacement placement,
                         std::function<void()> followUp) {
    // Subscribed before the dialog is fired, so that even an immediate dismissal is heard.
    dialogDismissed = signalBus->On<DismissDialogSignal>().Subscribe([this, followUp = std::move(followUp)] {
        // Ended before the follow-up runs, because that may call Say again and store a new
        // subscription in this same field. Ending it afterwards would cut off the new line's
        // follow-up.
        dialogDismissed.End();
        if (followUp) {
            followUp();
        }
    });
    signalBus->Fire(DisplayDialogSignal{.TargetTransform = [target = Ref<Transform>(&target)] { return target.Get(); },
                                        .RelativePlacement = placement,
                                        .DialogPieces = {{nullptr, std::move(text)}}});
}

void UITutorialForm::PointAt(RectTransform& target, RelativePlacement side) {
    // Recorded for HandTarget only. The position is worked out once, so the hand does not follow a
    // target that moves later.
    handTarget = &target;
    hand->SetActive(true);
    Transform& transform = hand->GetTransform();
    transform.SetLocalPosition(Vec3(Utility::PointBeside(target, side, GetRectTransform(), *Camera::Main()), 0));
    transform.SetLocalRotation(Math::Euler({0, 0, side == RelativePlacement::Above ? 90 : 0}));
}

void UITutorialForm::HideHand() {
    handTarget = nullptr;
    hand->SetActive(false);
}

} // namespace UI::Forms
