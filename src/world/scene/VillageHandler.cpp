/*
 * Runs a village event: after the intro it has the dialog shown by a signal, then gives the hero
 * the chosen die, health or mana and finishes the event. Choices are heard from construction on,
 * the end of the intro only once Setup has run.
 */
#include "world/scene/VillageHandler.h"

#include "battle/rules/abilities/DiceAbility.h"
#include "battle/rules/characters/PlayerCharacter.h"
#include "engine/di/SignalBus.h"
#include "engine/preferences/Preferences.h"
#include "foundation/data/inventory/PlayerInventoryItemObject.h"
#include "foundation/signals/ProjectSignals.h"
#include "ui-framework/UIActivityTransition.h"
#include "world/forms/UIInventoryForm.h"

#include <stdexcept>

namespace Game::World {

VillageHandler::VillageHandler(const Stage& stage) : TypedEventHandler(stage) {
    Listen(signalBus.On<VillageEventChoiceSignal>(), &VillageHandler::OnVillageEventChoiceMade);
}

Task<> VillageHandler::Setup(std::shared_ptr<VillageEventData> eventData) {
    co_await TypedEventHandler::Setup(std::move(eventData));
    Orrelin::UI::Management::UIActivityTransition::ChangeTo<::UI::Forms::UIInventoryForm>();
    introEnded = Subscribe(signalBus.On<IntroTransitionToEventSceneEnded>(), &VillageHandler::StartVillageDialog);
}

void VillageHandler::StartVillageDialog() {
    // Heard once for each Setup, so that a later intro does not open the dialog again.
    introEnded.End();
    signalBus.Fire(ShowVillageUISignal{.EventData = CurrentEvent().get()});
}

void VillageHandler::OnVillageEventChoiceMade(const VillageEventChoiceSignal& signal) {
    // The listener outlasts a single event, so a choice can arrive with no event set or after
    // HasLeft() has become true.
    if (!CurrentEvent() || HasLeft()) {
        return;
    }
    // The gift and the event's completion are saved together.
    const Preferences::Transaction transaction;
    const VillageEvent& village = *CurrentEvent()->TypedMapEvent();
    switch (signal.Choice) {
    case VillageEventChoice::Dice:
        playerCharacter.BorrowDie(*village.DiceAbility());
        break;
    case VillageEventChoice::Health:
        playerCharacter.HealthHandler().SetHealth({.Difference = village.HealthRegen()});
        break;
    case VillageEventChoice::Mana:
        village.ManaItem()->AddAmount(village.ManaRegen());
        break;
    default:
        // An unknown choice throws before Finish, so the event is not completed by it.
        throw std::out_of_range("A village offers no such choice");
    }
    Finish(*CurrentEvent());
}

} // namespace Game::World
