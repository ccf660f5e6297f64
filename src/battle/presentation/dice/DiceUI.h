/*
 * Puts a die result on screen, leaving the motion to a DiceAnimator and keeping the state around
 * it: the result, the choice of tumble or bump, and the running task. Initialize comes first,
 * because it hands the animator its services and stores the result that ToggleLock changes. After
 * Recycle the widget needs Initialize again before it can be locked.
 */
#pragma once

#include "battle/presentation/UIFloatingText.h"
#include "battle/presentation/dice/DiceAnimator.h"
#include "battle/presentation/queue/AbilityUI.h"
#include "battle/rules/abilities/AbilityResult.h"
#include "battle/rules/abilities/DiceAbility.h"
#include "battle/rules/abilities/OverallAbilityResult.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "engine/ui/controls/Button.h"
#include "foundation/services/audio/AudioManager.h"

#include <memory>

namespace UI::Core::Abilities {

// The widget of one die. If it has a button, a tap locks the die against rerolls.
class DiceUI : public AbilityUI {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

    Ref<Button> DiceButton() const { return _diceButton; }

    // Whether a new result is tumbled to, rather than bumped to.
    bool RollDice() const { return rollDice; }
    void SetRollDice(bool value) { rollDice = value; }

    // Covers the animation begun by SetResult; a direct call of BumpDice is not recorded in roll.
    bool IsRolling() const { return roll.IsRunning(); }

    void Initialize(AbilityResult& result, AbilityAlignment alignment, const CancellationToken& skipToken) override;
    Task<> SetResult(std::shared_ptr<OverallAbilityResult> overall, std::shared_ptr<AbilityResult> result,
                     CancellationToken skipToken) override;

    Task<> BumpDice(int result, bool max, CancellationToken skipToken);
    void ToggleLock(bool locked);

protected:
    void OnCreate() override;
    void Recycle() override;

private:
    Ref<DiceAnimator> diceAnimator;
    Ref<SceneObject> _lockedIndicator;
    Ref<Button> _diceButton;
    bool rollDice = false;
    // Copy of rollDice taken in OnCreate, so that Recycle can undo SetRollDice.
    bool rollDiceAsMade = false;

    UIFloatingText::Factory* floatingTextFactory = nullptr;
    AudioManager* audioManager = nullptr;

    // Empty before Initialize, after Recycle, and when the result is not a DiceResult.
    std::shared_ptr<DiceResult> _myResult;
    TaskHandle roll;
};

} // namespace UI::Core::Abilities
