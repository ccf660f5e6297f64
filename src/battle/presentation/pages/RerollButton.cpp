/*
 * Turns a tap into a reroll request or a refusal. AttemptReroll does no rolling itself: it fires
 * ApplySpellSignal with the reroll ability, and the count changes when the turn's result raises
 * OnReroll. Each started turn brings a new result, which UpdateChargeCount keeps for the lock
 * check.
 */
#include "battle/presentation/pages/RerollButton.h"

#include "battle/rules/abilities/DiceAbility.h"
#include "engine/content/Fields.h"
#include "engine/render/SpriteField.h"

#include <algorithm>

namespace UI::Core::Character {

void RerollButton::Describe(Fields& fields) {
    fields.Required("chargeCount", chargeCount);
    fields.Required("button", button);
    fields.Required("imageButton", imageButton);
    fields.Required("spriteActive", spriteActive);
    fields.Required("spriteInactive", spriteInactive);
    fields.Required("RerollAbility", RerollAbility);
    fields.Required("refusalSfx", refusalSfx);
}

void RerollButton::Construct(Container& container) {
    container.Inject(playerInventory, signalBus, floatingTextFactory, audioManager, gate);
}

void RerollButton::OnCreate() {
    Listen(signalBus->On<TurnStartedSignal>(), &RerollButton::OnTurnStarted);
    Listen(button->onClick, &RerollButton::AttemptReroll);
}

void RerollButton::AttemptReroll() {
    // A shut gate ignores the tap without a word. Firing ApplySpellSignal shuts it, so a second
    // tap does nothing until the next PlayerRolledSignal.
    if (!gate->IsOpen()) {
        return;
    }
    // Checked before the dice: until a turn has started, hasRerolls is false and lastResult is
    // empty.
    if (!hasRerolls) {
        Refuse("No more rerolls");
    } else if (std::ranges::all_of(lastResult->DiceResults(), &DiceResult::Locked)) {
        Refuse("All dice are locked");
    } else {
        signalBus->Fire(ApplySpellSignal{.Ability = RerollAbility});
    }
}

void RerollButton::OnTurnStarted(const TurnStartedSignal& signal) {
    UpdateChargeCount(*signal.Result);
    rerolled = Subscribe(signal.Result->OnReroll, &RerollButton::UpdateChargeCount);
}

void RerollButton::UpdateChargeCount(OverallAbilityResult& overall) {
    lastResult = overall.shared_from_this();
    // With a limit of 3 and 2 rerolls made, 1 remains and the active sprite shows; one more reroll
    // gives 0 and the inactive sprite.
    const int remaining = playerInventory->RerollLimit() - overall.Rerolls();
    hasRerolls = remaining > 0;
    chargeCount->SetText(std::to_string(remaining));
    imageButton->SetSprite(hasRerolls ? spriteActive : spriteInactive);
}

void RerollButton::Refuse(std::string_view reason) {
    audioManager->PlaySound(refusalSfx);
    floatingTextFactory->Create(reason, imageButton->GetRectTransform(), Vec3(0), false);
}

} // namespace UI::Core::Character
