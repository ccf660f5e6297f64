#pragma once

#include "ui-framework/UIForm.h"

class Button;
class SignalBus;

namespace UI::Core {

// The pause menu. While the game stands still it gives way to no other form, for it alone can set the game going.
class UIGameMenuForm : public Orrelin::UI::UIForm {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;
    void SetVisibility(bool visible, bool immediate) override;

private:
    void OnCreate() override;
    void ReturnToGame();
    void ExitGame();

    Ref<Button> returnButton;
    Ref<Button> exitButton;
    SignalBus* signalBus = nullptr;
    bool paused = false;
};

} // namespace UI::Core
