#pragma once

#include "engine/content/ObjectTemplate.h"
#include "foundation/GameTypes.h"
#include "ui-framework/UIForm.h"

class Button;
class SignalBus;

namespace UI::Core::Character {
class HealthUI;
} // namespace UI::Core::Character

namespace UI::Forms {

// The menu button, which pauses the game, and a health bar for a hero whose body carries a TopOfPlayer.
class UIHudForm : public Orrelin::UI::UIForm {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

private:
    void SpawnHealthUI(PlayerCharacter& playerCharacter, Transform& topOfPlayer);
    void OpenMenu();
    void ResumeGame();
    void RememberVisibleForms();

    Ref<Button> menuButton;
    Template<Core::Character::HealthUI> healthUITemplate;

    SignalBus* signalBus = nullptr;
    std::vector<Ref<UIForm>> currentActivities; // What the menu has put aside.
    Subscription topOfPlayerInitialized;
};

} // namespace UI::Forms
