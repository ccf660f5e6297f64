/*
 * Holds guides that finish a tutorial step once some game state comes true. Each one hands
 * context.Interval a chain made by OnlyStep and a predicate, and the step completes through that
 * chain. Most predicates capture the guide itself, so a guide has to outlive the chains it
 * returns. Prices reports the costs a guide is waiting on, and nothing once its goal is out of the
 * way.
 */
#include "meta/guides/WaitingGuides.h"

#include "foundation/data/buildings/ScriptableBuilding.h"
#include "foundation/data/hero/HeroInventoryItemObject.h"
#include "foundation/data/hero/WeaponInventoryItemObject.h"
#include "meta/guides/GuideTargets.h"
#include "meta/guides/MetaGuideHandler.h"

namespace UI::Meta {

void AwaitBuildingAffordableGuide::Describe(Fields& fields) {
    ScriptableMetaGuide::Describe(fields);
    fields.Required("building", building);
    fields.Required("level", level);
}

GuideChain AwaitBuildingAffordableGuide::GetLinkedGuideAction(const GuideContext& context,
                                                              ETutorialStep completeStep) const {
    // At the level already, so there is no chain at all. With level 3, an amount of 3 returns
    // null, while an amount of 2 waits until the next upgrade can be paid.
    if (building->Amount() >= level) {
        return nullptr;
    }
    return context.Interval(OnlyStep(completeStep), [this] { return building->CanAffordUpgrade(); });
}

std::vector<GuidedPrice> AwaitBuildingAffordableGuide::Prices(const GuideContext& /*context*/) const {
    // Uses the same bound as the wait above, so costs are listed only while the building is below
    // the level.
    return building->Amount() < level ? PricesOf(building->Costs(), false) : std::vector<GuidedPrice>{};
}

bool AwaitBuildingAffordableGuide::IsAchieved() const {
    return building->Amount() >= level;
}

void AwaitHeroUpgradePossibleGuide::Describe(Fields& fields) {
    ScriptableMetaGuide::Describe(fields);
    fields.Required("hero", hero);
}

GuideChain AwaitHeroUpgradePossibleGuide::GetLinkedGuideAction(const GuideContext& context,
                                                               ETutorialStep completeStep) const {
    return context.Interval(OnlyStep(completeStep), [this] { return hero->CanUpgrade(); });
}

std::vector<GuidedPrice> AwaitHeroUpgradePossibleGuide::Prices(const GuideContext& /*context*/) const {
    // A hero at the maximum has no further upgrade, so no prices are given.
    return hero->HasMaxAmount() ? std::vector<GuidedPrice>{} : HeroPrices(*hero, false);
}

void AwaitWeaponUpgradePossibleGuide::Describe(Fields& fields) {
    ScriptableMetaGuide::Describe(fields);
    fields.Required("weapon", weapon);
}

GuideChain AwaitWeaponUpgradePossibleGuide::GetLinkedGuideAction(const GuideContext& context,
                                                                 ETutorialStep completeStep) const {
    return context.Interval(OnlyStep(completeStep), [this] { return weapon->CanUpgrade(); });
}

std::vector<GuidedPrice> AwaitWeaponUpgradePossibleGuide::Prices(const GuideContext& /*context*/) const {
    // The maximum is tested first because NextLevel is dereferenced straight after.
    return weapon->HasMaxAmount() ? std::vector<GuidedPrice>{} : PricesOf(weapon->NextLevel()->UpgradeCosts(), false);
}

void AwaitUpgradeGuide::Describe(Fields& fields) {
    ScriptableMetaGuide::Describe(fields);
    fields.Required("target", target);
    fields.Required("level", level);
}

GuideChain AwaitUpgradeGuide::GetLinkedGuideAction(const GuideContext& context, ETutorialStep completeStep) const {
    // The cast runs once, when the chain is built, and gives null for an item that is not a
    // building. For such an item the amount alone decides; a building must also be out of
    // InProgress.
    return context.Interval(OnlyStep(completeStep), [this, building = dynamic_cast<ScriptableBuilding*>(target)] {
        return target->Amount() >= level && (building == nullptr || !building->InProgress());
    });
}

bool AwaitUpgradeGuide::IsAchieved() const {
    // Looks at the amount only, so this can be true while the wait above still holds for a
    // building in progress.
    return target->Amount() >= level;
}

GuideChain AwaitNoDialogsOpenGuide::GetLinkedGuideAction(const GuideContext& context,
                                                         ETutorialStep completeStep) const {
    // Captures the context by value, because the predicate runs after this call has returned.
    return context.Interval(OnlyStep(completeStep), [context] {
        // Only the player can close a form, so the blocker stands aside while one is open.
        const bool allClosed = !GuideTargets::OpenBuildingForm(context);
        // Set on every check, so the handler is back on by the time the wait ends.
        context.metaGuideHandler.SetTutorialTapHandler(allClosed);
        return allClosed;
    });
}

} // namespace UI::Meta
