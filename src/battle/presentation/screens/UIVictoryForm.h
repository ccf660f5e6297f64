#pragma once

#include "foundation/signals/ProjectSignals.h"
#include "ui-framework/UIForm.h"

class Button;
class SignalBus;

namespace UI::Forms {

// Shown when a battle has been won, after its last wave. Its button hands the event on.
class UIVictoryForm : public Orrelin::UI::UIForm {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

    // A tap cuts the wait short.
    Task<> ShowVictoryScreenAfterMilis(int milis);

private:
    void OnCreate() override;
    Task<> OnVictory(EventVictorySignal signal);
    void ClickOK();

    Ref<Button> button;
    AudioReference* victorySfx = nullptr;

    AudioManager* audioManager = nullptr;
    SignalBus* signalBus = nullptr;
    Ref<ABattleEventData> battle;
};

} // namespace UI::Forms
