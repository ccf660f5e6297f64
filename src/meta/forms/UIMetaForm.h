#pragma once

#include "engine/ui/controls/Button.h"
#include "ui-framework/UIForm.h"

namespace UI::Meta {

// A dialog of the village, with a button that closes it.
class UIMetaForm : public Orrelin::UI::UIForm {
public:
    void Describe(Fields& fields) override;

    Button* CloseButton() const { return closeButton.Get(); }
    virtual void Close() { SetVisibility(false, false); }

protected:
    void OnCreate() override;

private:
    Ref<Button> closeButton;
};

// The background of a dialog, which closes it when tapped.
class UIMetaDialogBackgroundButton : public Button {
private:
    void OnCreate() override;
};

} // namespace UI::Meta
