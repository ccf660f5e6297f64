#pragma once

#include "engine/ui/controls/Button.h"
#include "foundation/GameTypes.h"
#include "ui-framework/UIForm.h"

namespace UI::Meta {

// The main menu, which points at its talent button while the next talent can be paid for.
class UIMainMenuForm : public Orrelin::UI::UIForm {
public:
    void Describe(Fields& fields) override;
    void SetVisibility(bool visible, bool immediate) override;

private:
    TalentTierDataCollection* talentTierDataCollection = nullptr;
    Ref<SceneObject> talentButtonReminder;
    Ref<SceneObject> talentButtonHand;
};

// The main menu's page with the play button.
class UIMainMenuPage : public Orrelin::UI::UIPage {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Ref<Button> playButton;
};

// The bar along the bottom of the village.
class UIMetaBottomUI : public Orrelin::UI::UIForm {};

} // namespace UI::Meta
