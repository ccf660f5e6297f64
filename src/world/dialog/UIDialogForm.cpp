/*
 * Carries a dialog from its signal to its dismissal. OnDisplayDialog stores the signal and starts
 * Open, which waits for fullyVisible before it hands the first piece to UpdateDialog. After that,
 * taps step through the pieces in ClickOK until EndDialog runs the callback that hides the form
 * and reports the end.
 */
#include "world/dialog/UIDialogForm.h"

#include "engine/async/Wait.h"
#include "engine/content/Fields.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui-framework/UIActivityList.h"

namespace UI::Forms {

void UIDialogForm::Describe(Fields& fields) {
    UIForm::Describe(fields);
    fields.Optional("_dialogHeader", _dialogHeader);
    fields.Required("dialogText", dialogText);
    fields.Required("dialogButton", dialogButton);
    fields.Required("dialogPage", dialogPage);
    fields.Required("backgroundImage", backgroundImage);
    fields.Optional("backgroundColor", backgroundColor);
}

void UIDialogForm::Construct(Container& container) {
    container.Inject(signalBus);
}

void UIDialogForm::OnCreate() {
    UIForm::OnCreate();
    Orrelin::UI::Management::UIActivityList::Remove(*this);
    Listen(signalBus->On<DisplayDialogSignal>(), &UIDialogForm::OnDisplayDialog);
    Listen(onVisiblityChangeEnded, &UIDialogForm::OnVisibilityChanged);
    Listen(dialogButton->onClick, [this] {
        // A tap before the first piece is in place would skip it, so it is dropped.
        if (fullyVisible && !opening.IsRunning()) {
            ClickOK();
        }
    });
}

bool UIDialogForm::HasSpeaker(const DisplayDialogSignal& signal) {
    return std::ranges::any_of(signal.DialogPieces, &DialogPiece::DialogCharacter);
}

void UIDialogForm::OnDisplayDialog(const DisplayDialogSignal& signal) {
    _currentSignal = signal;
    // UpdateDialog(0) may read piece 0, so an empty dialog gets one default piece and ends on the
    // first tap.
    if (_currentSignal.DialogPieces.empty()) {
        _currentSignal.DialogPieces.emplace_back();
    }
    _dialogPieceIndex = 0;
    opening.Stop();
    opening = Start(Open());
}

Task<> UIDialogForm::Open() {
    SetVisibility(true, false);
    co_await WaitUntil([this] { return fullyVisible; });
    backgroundImage->SetColor(_currentSignal.DisplayBackground ? backgroundColor : backgroundColor.WithAlpha(0));
    UpdateDialog(0);
    dialogPage->SetVisibility(true, false);
}

void UIDialogForm::ClickOK() {
    // With three pieces the taps give 1, 2 and then 3, which is past the end and closes the
    // dialog.
    if (++_dialogPieceIndex < std::ssize(_currentSignal.DialogPieces)) {
        UpdateDialog(_dialogPieceIndex);
        return;
    }
    EndDialog([this] {
        // Hiding comes before the signal: a listener that opens another dialog from within Fire
        // would otherwise have it hidden again.
        SetVisibility(false, true);
        signalBus->Fire<DismissDialogSignal>();
    });
}

void UIDialogForm::OnVisibilityChanged(bool visible) {
    fullyVisible = visible;
    if (!visible) {
        dialogPage->SetVisibility(false, true);
    }
}

} // namespace UI::Forms
