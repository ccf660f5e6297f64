#include "foundation/services/audio/UIObjectSound.h"

#include "engine/content/Fields.h"

namespace Audio {

void UIObjectSound::Describe(Fields& fields) {
    fields.Optional("uiObject", uiObject);
    fields.Optional("appearSfx", appearSfx);
    fields.Optional("disappearSfx", disappearSfx);
}

// A form that starts hidden is switched off before this component's first frame, which would come too late.
void UIObjectSound::OnCreate() {
    if (!uiObject) {
        uiObject = GetComponent<Orrelin::UI::UIObject>();
    }
    Listen(uiObject->onVisibilityChangeBegan, &UIObjectSound::OnVisibilityChangeBegan);
}

void UIObjectSound::OnVisibilityChangeBegan(bool visible) {
    const AudioReference* sound = visible ? appearSfx : disappearSfx;
    if (std::exchange(uiObjectVisible, visible) != visible && sound != nullptr) {
        audioManager->PlaySound(sound);
    }
}

} // namespace Audio
