/*
 * Declares guides that differ only in the condition they wait for. Describe binds the content
 * fields, which the other overrides then dereference without a null test, so the fields must be
 * filled first. GetLinkedGuideAction turns the condition into a chain, and Prices and IsAchieved
 * answer from the same fields without waiting.
 */
#pragma once

#include "meta/guides/ScriptableMetaGuide.h"

namespace UI::Meta {

// The guides that show nothing, and only wait for something to be so.

class AwaitBuildingAffordableGuide : public ScriptableMetaGuide {
public:
    // True from the level upwards, whether or not an upgrade can be paid.
    bool IsAchieved() const override;
    void Describe(Fields& fields) override;
    GuideChain GetLinkedGuideAction(const GuideContext& context, ETutorialStep completeStep) const override;
    std::vector<GuidedPrice> Prices(const GuideContext& context) const override;

private:
    ScriptableBuilding* building = nullptr;
    // The amount at which the wait is pointless; below it the guide waits for the money.
    int level = 0;
};

// Has no level of its own: it waits for whichever upgrade comes next.
class AwaitHeroUpgradePossibleGuide : public ScriptableMetaGuide {
public:
    void Describe(Fields& fields) override;
    GuideChain GetLinkedGuideAction(const GuideContext& context, ETutorialStep completeStep) const override;
    std::vector<GuidedPrice> Prices(const GuideContext& context) const override;

private:
    HeroInventoryItemObject* hero = nullptr;
};

class AwaitWeaponUpgradePossibleGuide : public ScriptableMetaGuide {
public:
    void Describe(Fields& fields) override;
    GuideChain GetLinkedGuideAction(const GuideContext& context, ETutorialStep completeStep) const override;
    std::vector<GuidedPrice> Prices(const GuideContext& context) const override;

private:
    WeaponInventoryItemObject* weapon = nullptr;
};

// Waits for an item to reach a level, and for a building to have finished it.
class AwaitUpgradeGuide : public ScriptableMetaGuide {
public:
    bool IsAchieved() const override;
    void Describe(Fields& fields) override;
    GuideChain GetLinkedGuideAction(const GuideContext& context, ETutorialStep completeStep) const override;

private:
    PlayerInventoryItemObject* target = nullptr;
    // Lowest amount that ends the wait; a higher one passes too.
    int level = 0;
};

// Needs no fields, as its condition comes wholly from the context.
class AwaitNoDialogsOpenGuide : public ScriptableMetaGuide {
public:
    GuideChain GetLinkedGuideAction(const GuideContext& context, ETutorialStep completeStep) const override;
};

} // namespace UI::Meta
