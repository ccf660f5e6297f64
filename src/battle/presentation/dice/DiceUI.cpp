/*
 * Runs one die widget from its services through its results to its return for reuse. Initialize
 * keeps the result if it is a DiceResult and wires the button to lock it. Each SetResult stops the
 * animation before it and starts a tumble or a bump, as rollDice says; Recycle stops the last one
 * and restores the die.
 */
#include "battle/presentation/dice/DiceUI.h"

#include "engine/content/Fields.h"

namespace UI::Core::Abilities {

void DiceUI::Describe(Fields& fields) {
    AbilityUI::Describe(fields);
    fields.Required("diceAnimator", diceAnimator);
    fields.Required("_lockedIndicator", _lockedIndicator);
    fields.Optional("_diceButton", _diceButton);
    fields.Optional("rollDice", rollDice);
}

void DiceUI::Construct(Container& container) {
    container.Inject(floatingTextFactory, audioManager);
}

void DiceUI::Initialize(AbilityResult& result, AbilityAlignment alignment, const CancellationToken& skipToken) {
    // Null for a result of another kind, and the button then gets no lock handler.
    _myResult = std::dynamic_pointer_cast<DiceResult>(result.shared_from_this());
    if (_diceButton && _myResult) {
        Listen(_diceButton->onClick, [this] { ToggleLock(!_myResult->Locked()); });
    }
    diceAnimator->Initialize(*floatingTextFactory, *audioManager);
    _lockedIndicator->SetActive(false);
    AbilityUI::Initialize(result, alignment, skipToken);
}

Task<> DiceUI::SetResult(std::shared_ptr<OverallAbilityResult> /*overall*/, std::shared_ptr<AbilityResult> result,
                         CancellationToken skipToken) {
    // A result can arrive while the last is still animating, and only one of them may move the
    // die.
    roll.Stop();
    roll = diceAnimator->Start(rollDice ? diceAnimator->DoRoll(result->Result(), skipToken)
                                        : diceAnimator->BumpDice(result->Result(), skipToken));
    co_await roll;
}

Task<> DiceUI::BumpDice(int result, bool max, CancellationToken skipToken) {
    co_await diceAnimator->BumpDice(result, skipToken);
    diceAnimator->FloatBumpText(max);
}

void DiceUI::OnCreate() {
    rollDiceAsMade = rollDice;
}

// The roll bar makes its dice tumble; the die goes back to how it was made, to bump where it is shown next.
void DiceUI::Recycle() {
    roll.Stop();
    rollDice = rollDiceAsMade;
    _myResult.reset();
    diceAnimator->Reset();
    AbilityUI::Recycle();
}

// Needs the DiceResult kept by Initialize, so it must not be called after Recycle has dropped it.
void DiceUI::ToggleLock(bool locked) {
    _myResult->SetLocked(locked);
    _lockedIndicator->SetActive(locked);
    diceAnimator->ResetRotator();
}

} // namespace UI::Core::Abilities
