/*
 * Shows the popup page when the end of the game is signalled, and fires ExitGameSignal when its
 * button is clicked.
 */
#include "world/forms/UIWorldForm.h"

#include "engine/content/Fields.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/controls/Button.h"
#include "foundation/signals/CoreSignals.h"
#include "foundation/signals/ProjectSignals.h"

namespace UI::Forms {

void UIWorldForm::Describe(Fields& fields) {
    UIForm::Describe(fields);
    fields.Required("endOfGamePagePopupPage", endOfGamePagePopupPage);
    fields.Optional("endOfGamePopupCloseButton", endOfGamePopupCloseButton);
}

void UIWorldForm::Construct(Container& container) {
    container.Inject(signalBus);
}

void UIWorldForm::OnCreate() {
    UIForm::OnCreate();
    // Hides the page at once whenever the form starts to appear or disappear, so an earlier popup
    // does not come back with it.
    Listen(onVisibilityChangeBegan, [this] { endOfGamePagePopupPage->SetVisibility(false, true); });
    Listen(signalBus->On<EndOfGameReachedSignal>(), [this] { SetActivePage(endOfGamePagePopupPage.Get()); });
    // The button is an optional field, hence the test.
    if (endOfGamePopupCloseButton) {
        Listen(endOfGamePopupCloseButton->onClick, [this] { signalBus->Fire<ExitGameSignal>(); });
    }
}

} // namespace UI::Forms
