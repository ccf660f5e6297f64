#pragma once

#include "meta/guides/ScriptableMetaGuide.h"

namespace UI::Meta {

// The guides that lead the player from button to button with the hand.

// Closes whichever building form is open.
class CloseDialogGuide : public ScriptableMetaGuide {
public:
    GuideChain GetLinkedGuideAction(const GuideContext& context, ETutorialStep completeStep) const override;
    bool CarriesStep() const override { return false; }
};

// Opens the map, and sets off.
class StartBattleGuide : public ScriptableMultipartMetaGuide {
public:
    GuideChain GetLinkedGuideAction(const GuideContext& context, ETutorialStep completeStep) const override;
};

// A guide whose way leads through a building's ring.
class RingGuide : public ScriptableMultipartMetaGuide {
protected:
    // Opens the ring, unless `needless` comes to hold first. Null if the building has none.
    GuideChain OpenRing(const GuideContext& context, const ScriptableBuilding& building, std::string_view label,
                        const std::function<bool()>& needless = {}) const;

    // Opens the ring and then the building's main form. Null if its ring has no main button.
    GuideChain OpenMainForm(const GuideContext& context, const ScriptableBuilding& building,
                            std::string_view label) const;
};

class ScriptableLevelHeroGuide : public RingGuide {
public:
    bool IsAchieved() const override;
    void Achieve() const override;
    void Describe(Fields& fields) override;
    GuideChain GetLinkedGuideAction(const GuideContext& context, ETutorialStep completeStep) const override;
    std::vector<GuidedPrice> Prices(const GuideContext& context) const override;

private:
    ScriptableBuilding* castle = nullptr;
    HeroInventoryItemObject* hero = nullptr;
    int level = 0;
};

class ScriptableUpgradeWeaponGuide : public RingGuide {
public:
    bool IsAchieved() const override;
    void Achieve() const override;
    void Describe(Fields& fields) override;
    GuideChain GetLinkedGuideAction(const GuideContext& context, ETutorialStep completeStep) const override;
    std::vector<GuidedPrice> Prices(const GuideContext& context) const override;

private:
    ScriptableBuilding* armory = nullptr;
    WeaponInventoryItemObject* weapon = nullptr;
    int level = 0;
};

class ScriptableUnlockSpellGuide : public RingGuide {
public:
    bool IsAchieved() const override;
    void Achieve() const override;
    void Describe(Fields& fields) override;
    GuideChain GetLinkedGuideAction(const GuideContext& context, ETutorialStep completeStep) const override;
    std::vector<GuidedPrice> Prices(const GuideContext& context) const override;

private:
    ScriptableBuilding* mageTower = nullptr;
    SpellInventoryItemObjectBase* spell = nullptr;
};

// Finishes a running upgrade early. Each of its steps also ends if the timer runs out by itself.
class ScriptableSkipGuide : public RingGuide {
public:
    bool IsAchieved() const override;
    void Achieve() const override;
    void Describe(Fields& fields) override;
    GuideChain GetLinkedGuideAction(const GuideContext& context, ETutorialStep completeStep) const override;

private:
    ScriptableBuilding* building = nullptr;
    int level = 0;
};

// Starts an upgrade, or grants the permit for a construction and starts that.
class ScriptableUpgradeBuildingGuide : public RingGuide {
public:
    bool IsAchieved() const override;
    void Achieve() const override;
    void Describe(Fields& fields) override;
    GuideChain GetLinkedGuideAction(const GuideContext& context, ETutorialStep completeStep) const override;
    std::vector<GuidedPrice> Prices(const GuideContext& context) const override;

private:
    bool IsDone() const;

    ScriptableBuilding* building = nullptr;
    int level = 0;
    bool completeIfNotAfforable = false;
    bool completeEarly = false;
};

} // namespace UI::Meta
