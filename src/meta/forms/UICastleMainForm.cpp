/*
 * Shows the current hero and sells the next level for experience and resources. UpdateUI redraws
 * the form with an empty bar and a disabled button, then UpdateExperience fills the bar and
 * enables the button when done. On opening, the fill waits until the form is fully visible; after
 * an upgrade it starts at once, which is what fullyOpen decides. Two limits are kept apart: the
 * hero's present maximum, which a higher castle lifts, and the last level of all.
 */
#include "meta/forms/UICastleMainForm.h"

#include "engine/animation/Tweens.h"
#include "engine/di/Container.h"
#include "engine/preferences/Preferences.h"
#include "foundation/data/hero/HeroInventoryItemObject.h"
#include "foundation/data/hero/PlayerInventory.h"
#include "meta/forms/RequirementsExtensions.h"

#include <fmt/format.h>

#include <cmath>

namespace UI::Meta {

namespace {

// The fill takes this long however much experience there is.
constexpr float ExperienceFillTime = 1;

} // namespace

void UICastleMainForm::Describe(Fields& fields) {
    SignaledBuildingForm::Describe(fields);
    fields.Required("heroImage", heroImage);
    fields.Required("heroName", heroName);
    fields.Required("heroLevel", heroLevel);
    fields.Required("xpFillParent", xpFillParent);
    fields.Required("xpFill", xpFill);
    fields.Required("xpTxf", xpTxf);
    fields.Required("shinyXpParticles", shinyXpParticles);
    fields.Required("maxHealthTxf", maxHealthTxf);
    fields.Required("strenghTxf", strenghTxf);
    fields.Required("armorTxf", armorTxf);
    fields.Required("upgradeCostTxf", upgradeCostTxf);
    fields.Required("shinyUpgradeButton", shinyUpgradeButton);
    fields.Required("celebrationParticles", celebrationParticles);
    fields.Optional("changeHeroButton", changeHeroButton);
    fields.Optional("upgradeHeroSfx", upgradeHeroSfx);
}

void UICastleMainForm::Construct(Container& container) {
    SignaledBuildingForm::Construct(container);
    container.Inject(playerInventory);
}

void UICastleMainForm::OnCreate() {
    SignaledBuildingForm::OnCreate();
    building->SetMainForm(this);
    Listen(onVisiblityChangeEnded, [this](bool visible) {
        // UpdateUI runs when the form begins to open, while this is still false, so the bar does
        // not fill unseen.
        fullyOpen = visible;
        if (visible) {
            UpdateExperience();
        }
    });
    Listen(UpgradeButton()->onClick, &UICastleMainForm::TryUpgrade);
}

void UICastleMainForm::UpdateUI(bool justLeveled) {
    const HeroInventoryItemObject& hero = *playerInventory->CurrentHero();
    const PlayerLevelData& next = *hero.NextLevel();
    // These stay off until the fill completes, which sets them from the hero's state at that time.
    shinyXpParticles->SetActive(false);
    shinyUpgradeButton->SetActive(false);
    UpgradeButton()->SetInteractable(false);
    UpgradeButton()->Object().SetActive(!AtLastLevel());

    heroImage->SetSprite(hero.Image());
    heroName->SetText(hero.DisplayName());
    heroLevel->SetText(fmt::format("LEVEL {0}", hero.Amount()));
    // After a level is bought the new values show without gains until the form opens again.
    const bool showGains = !justLeveled && !AtLastLevel();
    maxHealthTxf->SetText(StatText(hero.CurrentMaxHealth(), showGains ? next.MaxHealthToAdd() : 0));
    strenghTxf->SetText(StatText(hero.CurrentStrength(), showGains ? next.StrengthToAdd() : 0));
    armorTxf->SetText(StatText(hero.CurrentArmor(), showGains ? next.ArmorToAdd() : 0));
    if (AtLastLevel()) {
        upgradeCostTxf->SetText(FullyUpgraded);
    } else {
        // A hero at the present maximum needs a higher castle, so that is named in place of a
        // price.
        upgradeCostTxf->SetText(hero.HasMaxAmount() ? CastleRequirement()
                                                    : RequirementsExtensions::GetCosts(next.UpgradeCosts()));
    }

    // A fill still running has to stop before the reset, or it would draw over the empty bar and
    // enable the button early.
    xpTween.Kill();
    ShowExperience(0, 0);
    if (fullyOpen) {
        UpdateExperience();
    }
}

void UICastleMainForm::UpdateExperience() {
    const HeroInventoryItemObject* hero = playerInventory->CurrentHero();
    // Surplus experience is cut off for display: 120 of 100 required fills the bar to 100.
    const int target = std::min(hero->Experience()->Amount(), hero->NextLevel()->ExperienceRequired());
    xpTween.Kill();
    xpTween = Tweens::Value<float>(
                  *this, [] { return 0.0F; }, [this, target](float progress) { ShowExperience(target, progress); },
                  1.0F, ExperienceFillTime)
                  .SetEase(Ease::Linear)
                  .OnComplete([this, hero] {
                      shinyXpParticles->SetActive(hero->HasRequiredExperience() && !AtLastLevel());
                      shinyUpgradeButton->SetActive(hero->CanUpgrade());
                      // Enabled even if the hero cannot be upgraded, so that a tap can explain
                      // what is missing.
                      UpgradeButton()->SetInteractable(true);
                  });
}

// The number counts up evenly, while the bar slows as it fills.
void UICastleMainForm::ShowExperience(int target, float progress) const {
    const HeroInventoryItemObject& hero = *playerInventory->CurrentHero();
    const int required = hero.NextLevel()->ExperienceRequired();
    // With target 150, 200 required and progress 0.5, the number reads 75 while the bar is eased
    // to 131.25, a share of about 0.66. Both meet the target at progress 1.
    const float experience = progress * static_cast<float>(target);
    const float filled = Eased(Ease::OutCubic, progress) * static_cast<float>(target);
    // A full bar also stands for a requirement of zero, which avoids dividing by it.
    const float share = AtLastLevel() || required <= 0 ? 1 : filled / static_cast<float>(required);
    xpFill->SetSizeDelta({share * xpFillParent->Size().x, 0});
    xpTxf->SetText(AtLastLevel() ? "MAX"
                                 : fmt::format("{0} / {1} XP", static_cast<int>(std::ceil(experience)), required));
}

void UICastleMainForm::TryUpgrade() {
    HeroInventoryItemObject& hero = *playerInventory->CurrentHero();
    if (hero.HasMaxAmount()) {
        Refuse(CastleRequirement());
        return;
    }
    if (!hero.CanUpgrade()) {
        // If both are lacking, experience is named first.
        Refuse(hero.HasRequiredExperience() ? NotEnoughResources : "Not enough experience");
        return;
    }
    {
        const Preferences::Transaction transaction;
        const PlayerLevelData& next = *hero.NextLevel();
        // Only the required amount is taken, so 120 experience less 100 leaves 20 for the next
        // level. The hero's level rises last, after both prices have been read from the level
        // being bought.
        hero.Experience()->AddAmount(-next.ExperienceRequired());
        Pay(next.UpgradeCosts());
        hero.AddAmount(1);
    }
    PlaySound(upgradeHeroSfx);
    celebrationParticles->Restart();
    UpdateUI(true);
}

bool UICastleMainForm::AtLastLevel() const {
    // A hero at the maximum is only finished when the castle has no level left either.
    return playerInventory->CurrentHero()->HasMaxAmount() && !building->CanUpgrade();
}

std::string UICastleMainForm::CastleRequirement() const {
    return fmt::format("Requires {0} level {1}", building->DisplayName(), building->Amount() + 1);
}

} // namespace UI::Meta
