/*
 * Holds what the kinds of guide share: making single steps, listing prices, naming steps, and
 * reading the authored lists. A guide gets its steps from the context, which hands each one the
 * tutorial state and, for dialogs and hands, the signal bus. The price helpers turn upgrade costs
 * into the entries that the handler later weighs against the purse.
 */
#include "meta/guides/ScriptableMetaGuide.h"

#include "foundation/data/buildings/UpgradeRequirement.h"
#include "foundation/data/hero/HeroInventoryItemObject.h"
#include "foundation/data/inventory/InventoryItems.h"

namespace UI::Meta {

GuideChain GuideContext::Dialog(GuideStep step, std::function<DisplayDialogSignal()> makeSignal) const {
    // Steps must be owned by a shared pointer from the start, because ThenDo links them through
    // shared_from_this.
    return std::make_shared<LinkedDialogAction>(std::move(step), tutorialState, signalBus, std::move(makeSignal));
}

GuideChain GuideContext::Hand(GuideStep step, std::function<DisplayGuideHandSignal()> makeSignal) const {
    return std::make_shared<LinkedGuideHandAction>(std::move(step), tutorialState, signalBus, std::move(makeSignal));
}

GuideChain GuideContext::Immediate(GuideStep step, std::function<void()> action) const {
    return std::make_shared<LinkedImmediateAction>(std::move(step), tutorialState, std::move(action));
}

GuideChain GuideContext::Interval(GuideStep step, std::function<bool()> endCondition) const {
    return std::make_shared<LinkedIntervalAction>(std::move(step), tutorialState, std::move(endCondition));
}

void ScriptableMetaGuide::Describe(Fields& fields) {
    fields.Optional("preDelay", preDelay);
    fields.Optional("postDelay", postDelay);
}

std::vector<GuidedPrice> ScriptableMetaGuide::PricesOf(const std::vector<UpgradeRequirement>& requirements,
                                                       bool isSpent) {
    std::vector<GuidedPrice> prices;
    for (const UpgradeRequirement& requirement : requirements) {
        // Requirements that are not currencies are left out, so the result may be shorter than the
        // input, or empty.
        if (dynamic_cast<const PlayerInventoryCurrencyObject*>(requirement.ItemObject()) != nullptr) {
            prices.push_back({requirement.ItemObject(), requirement.Amount(), isSpent});
        }
    }
    return prices;
}

std::vector<GuidedPrice> ScriptableMetaGuide::HeroPrices(const HeroInventoryItemObject& hero, bool isSpent) {
    // The hero must have a next level, which is used here without a test.
    std::vector<GuidedPrice> prices = PricesOf(hero.NextLevel()->UpgradeCosts(), isSpent);
    // Experience is marked as not spent whatever `isSpent` says: if 40 is required and 25 held, 15
    // is missing, but nothing is deducted for later prices.
    prices.push_back({hero.Experience(), hero.NextLevel()->ExperienceRequired(), false});
    return prices;
}

void ScriptableMultipartMetaGuide::Describe(Fields& fields) {
    ScriptableMetaGuide::Describe(fields);
    fields.Optional("inbetweenDelay", inbetweenDelay);
}

std::string ScriptableMultipartMetaGuide::Named(std::string_view label) const {
    // An asset called Intro with the label Wait gives "Intro (Wait)", and without a label just
    // "Intro".
    return label.empty() ? AssetName() : fmt::format("{} ({})", AssetName(), label);
}

void MetaTutorialStepList::Describe(Fields& fields) {
    fields.Optional("requiredCoreTutorialStep", requiredCoreTutorialStep);
    fields.Optional("tutorialStep", tutorialStep);
    fields.Optional("steps", steps);
}

void MetaTutorialCollection::Describe(Fields& fields) {
    fields.Required("metaTutorials", metaTutorials);
}

void MetaTutorialCollection::OnValidate(Validation& validation) {
    for (const MetaTutorialStepList& list : metaTutorials) {
        // A list without a flag passes whatever it ends with. One with a flag fails if it is
        // empty, as there is no last guide to set it.
        validation.Check(list.TutorialStep() == ETutorialStep::None || list.CarriesStep(),
                         "a list must end with a guide that can set its flag");
    }
}

} // namespace UI::Meta
