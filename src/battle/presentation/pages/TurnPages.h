#pragma once

#include "battle/presentation/pages/PowerBar.h"
#include "battle/presentation/pages/RollBar.h"
#include "battle/presentation/queue/AbilityQueueUI.h"
#include "battle/rules/abilities/OverallAbilityResult.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "ui-framework/UIPage.h"

#include <memory>

namespace UI::Core::Character {

// Plays one side's turns.
class ICharacterUI {
public:
    virtual ~ICharacterUI() = default;

    // Takes away what is left of the last turn, for a page that stays up from one to the next.
    virtual void ClearTurn() = 0;

    virtual Task<> TakeTurn(std::shared_ptr<OverallAbilityResult> result, CancellationToken skipToken) = 0;
};

// The hero's page. Its part of a turn ends when the roll has been handed to the player.
class PlayerUI : public Orrelin::UI::UIPage, public ICharacterUI {
public:
    void Describe(Fields& fields) override;

    void ClearTurn() override;
    Task<> TakeTurn(std::shared_ptr<OverallAbilityResult> result, CancellationToken skipToken) override;

protected:
    void OnCreate() override;

private:
    void PutBarsAway();

    Ref<Abilities::AbilityQueueUI> abilityQueueUI;
    Ref<RollBar> rollBar;
    Ref<PowerBar> powerBar;
};

// The enemies' page. Its part of a turn ends with the attack.
class EnemyUI : public Orrelin::UI::UIPage, public ICharacterUI {
public:
    void Describe(Fields& fields) override;

    void ClearTurn() override { abilityQueueUI->ResetQueue(); }
    Task<> TakeTurn(std::shared_ptr<OverallAbilityResult> result, CancellationToken skipToken) override;

protected:
    void OnCreate() override;

private:
    Ref<Abilities::AbilityQueueUI> abilityQueueUI;
};

} // namespace UI::Core::Character
