#pragma once

#include "engine/core/Color.h"
#include "foundation/signals/ProjectSignals.h"
#include "ui-framework/UIForm.h"

class Button;
class Image;
class RichText;
class SignalBus;

namespace UI::Forms {

// Shows the pieces of a dialog one tap at a time, and fires DismissDialogSignal after the last. Someone is always
// waiting for that signal, so a dialog stays out of the list of forms, where a switch of screens would close it.
class UIDialogForm : public Orrelin::UI::UIForm {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

protected:
    void OnCreate() override;

    // Replaces the dialog that is open, if there is one.
    virtual void OnDisplayDialog(const DisplayDialogSignal& signal);
    virtual void UpdateDialog(int /*dialogPieceIndex*/) {}
    virtual void EndDialog(std::function<void()> callBack) { callBack(); }
    virtual void ClickOK();

    static bool HasSpeaker(const DisplayDialogSignal& signal);

    Ref<RichText> DialogHeader() const { return _dialogHeader; }
    Ref<RichText> DialogText() const { return dialogText; }
    const DisplayDialogSignal& CurrentSignal() const { return _currentSignal; }

private:
    Task<> Open();
    void OnVisibilityChanged(bool visible);

    Ref<RichText> _dialogHeader;
    Ref<RichText> dialogText;
    Ref<Button> dialogButton;
    Ref<Orrelin::UI::UIPage> dialogPage;
    Ref<Image> backgroundImage;
    Color backgroundColor;

    SignalBus* signalBus = nullptr;
    DisplayDialogSignal _currentSignal;
    int _dialogPieceIndex = 0;
    bool fullyVisible = false;
    TaskHandle opening;
};

} // namespace UI::Forms
