/*
 * Shows what a village offers and reports the player's choice. ShowVillageUISignal leads to Show,
 * which sets up the die button and the texts and makes the form visible. Each of the three buttons
 * calls Choose with its own value, which hides the form and fires a VillageEventChoiceSignal; the
 * choice is not applied here.
 */
#include "world/forms/UIVillageForm.h"

#include "battle/rules/characters/PlayerCharacter.h"
#include "engine/content/Fields.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "world/events/MapEventData.h"

namespace UI::Forms {

void UIVillageForm::Describe(Fields& fields) {
    UIForm::Describe(fields);
    fields.Required("diceButton", diceButton);
    fields.Optional("diceButtonText", diceButtonText);
    fields.Required("diceUnavailableObject", diceUnavailableObject);
    fields.Required("healthButton", healthButton);
    fields.Required("healthButtonText", healthButtonText);
    fields.Required("manaButton", manaButton);
    fields.Required("manaButtonText", manaButtonText);
}

void UIVillageForm::Construct(Container& container) {
    container.Inject(signalBus, playerCharacter);
}

void UIVillageForm::OnCreate() {
    UIForm::OnCreate();
    Listen(signalBus->On<ShowVillageUISignal>(), &UIVillageForm::Show);
    Listen(diceButton->onClick, [this] { Choose(VillageEventChoice::Dice); });
    Listen(healthButton->onClick, [this] { Choose(VillageEventChoice::Health); });
    Listen(manaButton->onClick, [this] { Choose(VillageEventChoice::Mana); });
}

void UIVillageForm::Show(const ShowVillageUISignal& signal) {
    // A hero who already has MaxDice dice cannot pick another. The notice on the next line follows
    // the button's state, so exactly one of the two is in effect.
    diceButton->SetInteractable(playerCharacter->DiceCount() < PlayerCharacter::MaxDice);
    diceUnavailableObject->SetActive(!diceButton->Interactable());

    // Both pointers are followed without a test, so the signal must carry event data with a
    // village event.
    const VillageEvent& village = *signal.EventData->TypedMapEvent();
    healthButtonText->SetText(fmt::format("Regain {0} health", village.HealthRegen()));
    manaButtonText->SetText(fmt::format("Gain {0} mana", village.ManaRegen()));
    SetVisibility(true, false);
}

void UIVillageForm::Choose(VillageEventChoice choice) {
    // Hides before firing, so that whatever a listener shows in response comes after this form has
    // begun to close.
    SetVisibility(false, false);
    signalBus->Fire(VillageEventChoiceSignal{.Choice = choice});
}

} // namespace UI::Forms
