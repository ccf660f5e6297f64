/*
 * Declares the village form, which is driven by signals alone: one shows it, and a click sends
 * another with the choice.
 */
#pragma once

#include "foundation/signals/CoreSignals.h"
#include "ui-framework/UIForm.h"

class Button;
class Label;
class SignalBus;

namespace UI::Forms {

// The three things that a village on the road offers.
class UIVillageForm : public Orrelin::UI::UIForm {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

private:
    void OnCreate() override;
    void Show(const ShowVillageUISignal& signal);
    void Choose(VillageEventChoice choice);

    Ref<Button> diceButton;
    Ref<Label> diceButtonText;
    Ref<SceneObject> diceUnavailableObject;
    Ref<Button> healthButton;
    Ref<Label> healthButtonText;
    Ref<Button> manaButton;
    Ref<Label> manaButtonText;

    // Both pointers are null until Construct injects them. OnCreate uses the bus and Show uses the
    // hero untested, so Construct has to run first.
    SignalBus* signalBus = nullptr;
    PlayerCharacter* playerCharacter = nullptr;
};

} // namespace UI::Forms
