/*
 * Carries a won battle from the victory signal to the press of the button. The signal's event is
 * kept, the sound played and the form brought up; the click hides the form and fires the same
 * event in a new signal.
 */
#include "battle/presentation/screens/UIVictoryForm.h"

#include "engine/async/Wait.h"
#include "engine/content/Fields.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/controls/Button.h"
#include "foundation/services/SkippableSequence.h"
#include "foundation/services/audio/AudioManager.h"
#include "ui-framework/UIActivityTransition.h"
#include "world/events/ABattleEventData.h"

namespace UI::Forms {

void UIVictoryForm::Describe(Fields& fields) {
    UIForm::Describe(fields);
    fields.Required("button", button);
    fields.Required("victorySfx", victorySfx);
}

void UIVictoryForm::Construct(Container& container) {
    container.Inject(audioManager, signalBus);
}

void UIVictoryForm::OnCreate() {
    UIForm::OnCreate();
    Listen(signalBus->On<EventVictorySignal>(), &UIVictoryForm::OnVictory);
    Listen(button->onClick, &UIVictoryForm::ClickOK);
}

Task<> UIVictoryForm::OnVictory(EventVictorySignal signal) {
    // Events of other kinds, or none, are ignored: no sound and no screen.
    if (auto* won = dynamic_cast<ABattleEventData*>(signal.EventData.Get())) {
        battle = won;
        audioManager->PlaySound(victorySfx);
        co_await ShowVictoryScreenAfterMilis(0);
    }
}

Task<> UIVictoryForm::ShowVictoryScreenAfterMilis(int milis) {
    // Held as a local so that it lives through the wait that uses its token.
    const Utility::SkippableSequence sequence;
    co_await Delay(TimeSpan(milis), sequence.Token());
    Orrelin::UI::Management::UIActivityTransition::ChangeTo<UIVictoryForm>();
}

void UIVictoryForm::ClickOK() {
    // Hidden before the signal is fired, so that whatever listeners open comes after this form was
    // told to go.
    SetVisibility(false, false);
    signalBus->Fire(VictoryScreenDoneSignal{.EventData = battle.Get()});
}

} // namespace UI::Forms
