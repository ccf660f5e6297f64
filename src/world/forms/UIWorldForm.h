#pragma once

#include "ui-framework/UIForm.h"

class Button;
class SignalBus;

namespace UI::Forms {

// A frame for the popup at the end of the game, whose button returns to the village.
class UIWorldForm : public Orrelin::UI::UIForm {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

private:
    void OnCreate() override;

    Ref<Orrelin::UI::UIPage> endOfGamePagePopupPage;
    Ref<Button> endOfGamePopupCloseButton;
    SignalBus* signalBus = nullptr;
};

} // namespace UI::Forms
