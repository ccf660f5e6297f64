/*
 * Opens a menu when the game is paused and asks by signal for the game to resume or to end. The
 * paused flag decides which changes of visibility get through.
 */
#include "battle/presentation/screens/UIGameMenuForm.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/controls/Button.h"
#include "foundation/signals/ProjectSignals.h"

namespace UI::Core {

void UIGameMenuForm::Describe(Fields& fields) {
    UIForm::Describe(fields);
    fields.Required("returnButton", returnButton);
    fields.Required("exitButton", exitButton);
}

void UIGameMenuForm::Construct(Container& container) {
    container.Inject(signalBus);
}

void UIGameMenuForm::SetVisibility(bool visible, bool immediate) {
    // While paused only showing passes, and otherwise only hiding does.
    if (visible == paused) {
        UIForm::SetVisibility(visible, immediate);
    }
}

void UIGameMenuForm::OnCreate() {
    UIForm::OnCreate();
    Listen(signalBus->On<PauseGameSignal>(), [this] {
        // The flag must be set first, or SetVisibility would drop the call.
        paused = true;
        SetVisibility(true, false);
    });
    Listen(returnButton->onClick, &UIGameMenuForm::ReturnToGame);
    Listen(exitButton->onClick, &UIGameMenuForm::ExitGame);
}

void UIGameMenuForm::ReturnToGame() {
    Log::Info("Return to game");
    // Cleared before the signal goes out, so that a listener's call to hide this form is let
    // through.
    paused = false;
    signalBus->Fire<ResumeGameSignal>();
}

void UIGameMenuForm::ExitGame() {
    Log::Info("Exit game");
    signalBus->Fire<ExitGameSignal>();
}

} // namespace UI::Core
