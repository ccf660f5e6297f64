/*
 * Switches the talent hints when the main menu is shown, and starts the world from the play button
 * of its page. The hints are worked out at that moment and not refreshed while the menu stays
 * open.
 */
#include "meta/screens/UIMainMenuForm.h"

#include "engine/content/Fields.h"
#include "foundation/data/progress/Talents.h"
#include "foundation/start/SceneLoader.h"

namespace UI::Meta {

void UIMainMenuForm::Describe(Fields& fields) {
    UIForm::Describe(fields);
    fields.Required("talentTierDataCollection", talentTierDataCollection);
    fields.Required("talentButtonReminder", talentButtonReminder);
    fields.Required("talentButtonHand", talentButtonHand);
}

void UIMainMenuForm::SetVisibility(bool visible, bool immediate) {
    UIForm::SetVisibility(visible, immediate);
    if (visible) {
        const TalentTierData* tier = talentTierDataCollection->GetNextTalentTierData();
        // A null tier means there is no next talent to point at. Having exactly the cost is
        // enough: 100 held against a cost of 100 shows both hints.
        const bool affordable = tier != nullptr && tier->Currency()->Amount() >= tier->Cost();
        talentButtonReminder->SetActive(affordable);
        talentButtonHand->SetActive(affordable);
    }
}

void UIMainMenuPage::Describe(Fields& fields) {
    UIPage::Describe(fields);
    fields.Required("playButton", playButton);
}

void UIMainMenuPage::OnCreate() {
    UIPage::OnCreate();
    Listen(playButton->onClick, Utility::SceneLoader::GoToWorld);
}

} // namespace UI::Meta
