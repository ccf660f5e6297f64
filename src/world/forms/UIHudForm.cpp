/*
 * Opens the game menu from the HUD, restores the screen afterwards, and gives the hero a health
 * bar. OpenMenu notes the visible forms in currentActivities, fires the pause signal and changes
 * to the menu; the resume signal leads to ResumeGame, which changes back to the noted forms.
 */
#include "world/forms/UIHudForm.h"

#include "battle/presentation/bars/HealthUI.h"
#include "battle/presentation/screens/UIGameMenuForm.h"
#include "battle/rules/characters/PlayerCharacter.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/controls/Button.h"
#include "foundation/signals/ProjectSignals.h"
#include "ui-framework/UIActivityTransition.h"

namespace UI::Forms {

using Orrelin::UI::Management::UIActivityList;
using Orrelin::UI::Management::UIActivityTransition;

void UIHudForm::Describe(Fields& fields) {
    UIForm::Describe(fields);
    fields.Required("menuButton", menuButton);
    fields.Required("healthUITemplate", healthUITemplate);
}

void UIHudForm::Construct(Container& container) {
    container.Inject(signalBus);
    Listen(menuButton->onClick, &UIHudForm::OpenMenu);
    Listen(signalBus->On<ResumeGameSignal>(), &UIHudForm::ResumeGame);

    auto& hero = container.Resolve<PlayerCharacter>();
    // The hero's transform may be there already or arrive later. In the second case the
    // subscription calls the same method once it does.
    if (hero.TopOfWorldPlayer()) {
        SpawnHealthUI(hero, *hero.TopOfWorldPlayer());
    } else {
        topOfPlayerInitialized = Subscribe(hero.onTopOfPlayerInitilized, &UIHudForm::SpawnHealthUI);
    }
}

void UIHudForm::SpawnHealthUI(PlayerCharacter& playerCharacter, Transform& topOfPlayer) {
    // Ending the subscription keeps a repeated event from spawning a second bar. On the direct
    // path none has been made yet.
    topOfPlayerInitialized.End();
    auto& healthUI = healthUITemplate.Instantiate(GetTransform());
    healthUI.GetTransform().SetAsFirstSibling();
    healthUI.SetCharacter(playerCharacter, &topOfPlayer, true);
}

void UIHudForm::OpenMenu() {
    Log::Info("Open game menu");
    // Must come before the change to the menu, after which the forms to restore may no longer be
    // visible.
    RememberVisibleForms();
    signalBus->Fire<PauseGameSignal>();
    UIActivityTransition::ChangeTo<Core::UIGameMenuForm>();
}

void UIHudForm::ResumeGame() {
    // A form that was already on its way when the menu opened has arrived behind it, and must stay.
    RememberVisibleForms();
    std::vector<UIForm*> forms;
    // The exchange empties the member, so the next opening of the menu starts a new list.
    // References whose form is gone are skipped.
    for (const Ref<UIForm>& form : std::exchange(currentActivities, {})) {
        if (form) {
            forms.push_back(form.Get());
        }
    }
    UIActivityTransition::ChangeTo(forms);
}

void UIHudForm::RememberVisibleForms() {
    for (UIForm* form : UIActivityList::GetAll(true)) {
        // The menu itself is left out, or resuming would bring it back. The count test prevents
        // duplicates, as this runs both on opening and on resuming.
        if (dynamic_cast<Core::UIGameMenuForm*>(form) == nullptr &&
            std::ranges::count(currentActivities, form, &Ref<UIForm>::Get) == 0) {
            currentActivities.emplace_back(form);
        }
    }
}

} // namespace UI::Forms
