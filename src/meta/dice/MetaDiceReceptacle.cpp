/*
 * Set ties the receptacle to one building, whose data then decides which dice it takes and what
 * they yield. Holding a die sets the highlight and refusesHeldDie, and OnUpdate combines that flag
 * with the building's state to switch the collider on or off. AddDie spends the die for the
 * resource.
 */
#include "meta/dice/MetaDiceReceptacle.h"

#include "engine/content/Fields.h"
#include "engine/preferences/Preferences.h"
#include "foundation/data/buildings/ScriptableBuilding.h"
#include "foundation/data/dice/MetaDie.h"
#include "foundation/services/audio/AudioManager.h"
#include "meta/dice/MetaDraggableDie.h"

namespace Meta {

void MetaDiceReceptacle::Describe(Fields& fields) {
    fields.Required("spriteRenderer", spriteRenderer);
    fields.Required("highlight", highlight);
    fields.Required("content", content);
    fields.Required("collider", collider);
    fields.Optional("offsetPosition", offsetPosition);
    fields.Optional("offsetRotation", offsetRotation);
}

void MetaDiceReceptacle::Set(Building& served, AudioManager& audio, UI::Utilities::UIFlyByHelper& flyBy) {
    building = &served;
    audioManager = &audio;
    flyByHelper = &flyBy;

    Transform& transform = GetTransform();
    // Added to the present position, so Set must run once, after the receptacle has been placed.
    transform.SetPosition(transform.Position() + offsetPosition);
    transform.SetRotation(transform.Rotation() * Math::Euler(offsetRotation));
    spriteRenderer->sprite = served.Data()->SpriteReceptacle();
    UnsetHighlight();
}

bool MetaDiceReceptacle::Accepts(const MetaDraggableDie& die) const {
    // The types are bit flags: type 2 against a mask of 6 gives 2 and is accepted, type 1 gives 0
    // and is not.
    return (static_cast<int>(die.MetaDie()->DiceType()) & static_cast<int>(building->Data()->AcceptableDice())) > 0;
}

void MetaDiceReceptacle::SetHighlight(const MetaDraggableDie& die) {
    refusesHeldDie = !Accepts(die);
    highlight->SetActive(!refusesHeldDie);
}

void MetaDiceReceptacle::UnsetHighlight() {
    refusesHeldDie = false;
    highlight->SetActive(false);
}

void MetaDiceReceptacle::AddDie(MetaDraggableDie& die) {
    const ScriptableBuilding& data = *building->Data();
    for (const AudioReference* sound : {data.PrimaryAudioDieActivation(), data.SecondaryAudioDieActivation()}) {
        if (sound != nullptr) {
            audioManager->PlaySound(sound);
        }
    }
    die.SetActive(false);

    // The die leaves the save in the write that notes its yield.
    const Preferences::Transaction transaction;
    // A face of 4 on a building with amount 3 yields 12.
    const int yield = die.MetaDie()->DiceFaceValue() * data.Amount();
    Start(flyByHelper->Give(&building->GetTransform(), data.ResourceProduction(), yield));
    die.Despawn(true);
}

void MetaDiceReceptacle::OnUpdate() {
    // Nothing to do until Set has supplied the building.
    if (building) {
        // Unbuilt and upgrading buildings take no dice.
        const bool isWorking = building->Data()->Amount() > 0 && !building->Data()->InProgress();
        content->SetActive(isWorking);
        collider->SetEnabled(isWorking && !refusesHeldDie);
    }
}

} // namespace Meta
