/*
 * Closes a dialog from its button or its background; both go through the virtual Close, so a
 * form's own cleanup runs either way.
 */
#include "meta/forms/UIMetaForm.h"

#include "engine/content/Fields.h"

namespace UI::Meta {

void UIMetaForm::Describe(Fields& fields) {
    UIForm::Describe(fields);
    fields.Required("closeButton", closeButton);
}

void UIMetaForm::OnCreate() {
    UIForm::OnCreate();
    Listen(closeButton->onClick, &UIMetaForm::Close);
}

void UIMetaDialogBackgroundButton::OnCreate() {
    Listen(onClick, [this] {
        if (auto* form = Object().GetComponentInParent<UIMetaForm>()) {
            form->Close();
        }
    });
}

} // namespace UI::Meta
