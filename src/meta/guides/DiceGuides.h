#pragma once

#include "foundation/data/dice/DiceFaces.h"
#include "meta/guides/ScriptableMetaGuide.h"

namespace UI::Meta {

// Says a word about the first die of a type in the tray.
class DiceGuide : public ScriptableMetaGuide {
public:
    void Describe(Fields& fields) override;
    GuideChain GetLinkedGuideAction(const GuideContext& context, ETutorialStep completeStep) const override;
    bool CarriesStep() const override { return false; }

private:
    DiceType diceType = DiceType::None;
    std::string text;
};

// Has the player drag every die of a type from the tray to a building, in any order.
class ScriptableMetaMillGuide : public ScriptableMetaGuide {
public:
    void Describe(Fields& fields) override;
    GuideChain GetLinkedGuideAction(const GuideContext& context, ETutorialStep completeStep) const override;
    std::vector<GuidedPrice> Prices(const GuideContext& context) const override;

private:
    DiceType diceType = DiceType::None;
    ScriptableBuilding* building = nullptr;
};

} // namespace UI::Meta
