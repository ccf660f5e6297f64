#pragma once

#include "ui-framework/UIForm.h"

// Holds the title and letter pages.
class UIStartForm : public Orrelin::UI::UIForm {};

// What the player looks at while the next scene loads.
class UILoadingForm : public Orrelin::UI::UIForm {
public:
    // Switches to this form, and then from the start scene to the named one.
    static void LeaveStartFor(std::string sceneName);

private:
    Task<> LoadOnceDrawn(std::string sceneName);
};
