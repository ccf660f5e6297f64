#pragma once

#include "engine/content/Fields.h"
#include "meta/guides/LinkedGuideAction.h"

namespace UI::Meta {

class MetaGuideHandler;

// What one of a guide's steps has the player pay. An amount that is not spent, like experience, is only to be held.
// A negative one is brought in.
struct GuidedPrice {
    PlayerInventoryItemObject* item = nullptr;
    int amount = 0;
    bool isSpent = true;
};

// What a guide builds its steps from.
struct GuideContext {
    GuideChain Dialog(GuideStep step, std::function<DisplayDialogSignal()> makeSignal) const;
    GuideChain Hand(GuideStep step, std::function<DisplayGuideHandSignal()> makeSignal) const;
    GuideChain Immediate(GuideStep step, std::function<void()> action) const;
    GuideChain Interval(GuideStep step, std::function<bool()> endCondition) const;

    TutorialState& tutorialState;
    SignalBus& signalBus;
    MetaGuideHandler& metaGuideHandler;
};

// One authored piece of a village tutorial. It looks at the village once, when its chain is built.
class ScriptableMetaGuide : public DataAsset {
public:
    void Describe(Fields& fields) override;

    // This guide's part of a chain, or null if there is nothing to do. Its last step sets `completeStep`.
    virtual GuideChain GetLinkedGuideAction(const GuideContext& context, ETutorialStep completeStep) const = 0;

    // Whether the last step does take `completeStep`, so that the guide can end a list.
    virtual bool CarriesStep() const { return true; }

    // What its steps will take from the purse and bring into it, in order, as the village stands now. A step waits
    // for ever on a price that cannot be paid.
    virtual std::vector<GuidedPrice> Prices(const GuideContext& /*context*/) const { return {}; }

    // Whether what it leads the player to do is still done, for a guide that has been passed.
    virtual bool IsAchieved() const { return true; }
    // Does that at once, for a lesson that a save edited by hand marks as given.
    virtual void Achieve() const {}

protected:
    // The currencies among `requirements`.
    static std::vector<GuidedPrice> PricesOf(const std::vector<UpgradeRequirement>& requirements, bool isSpent = true);
    // Of the hero's next level. The experience stays with the hero.
    static std::vector<GuidedPrice> HeroPrices(const HeroInventoryItemObject& hero, bool isSpent);

    // The step of a guide that has only one.
    GuideStep OnlyStep(ETutorialStep completeStep) const { return {AssetName(), preDelay, postDelay, completeStep}; }

    float preDelay = 0.5F;
    float postDelay = 0.5F;
};

// A guide of several steps. Each is named after the asset, with a label.
class ScriptableMultipartMetaGuide : public ScriptableMetaGuide {
public:
    void Describe(Fields& fields) override;

protected:
    GuideStep FirstStep(std::string_view label) const { return {Named(label), preDelay}; }
    GuideStep MiddleStep(std::string_view label) const { return {Named(label), inbetweenDelay}; }
    GuideStep LastStep(std::string_view label, ETutorialStep completeStep) const {
        return {Named(label), inbetweenDelay, postDelay, completeStep};
    }

private:
    std::string Named(std::string_view label) const;

    float inbetweenDelay = 0.5F;
};

// The guides of one visit to the village.
class MetaTutorialStepList {
public:
    void Describe(Fields& fields);

    // What the battle tutorial must have taught first.
    ETutorialStep RequiredCoreTutorialStep() const { return requiredCoreTutorialStep; }

    // Set when the list is done.
    ETutorialStep TutorialStep() const { return tutorialStep; }
    const std::vector<ScriptableMetaGuide*>& Steps() const { return steps; }

    // Whether its last guide can set the flag that it is handed.
    bool CarriesStep() const { return !steps.empty() && steps.back()->CarriesStep(); }

private:
    ETutorialStep requiredCoreTutorialStep = ETutorialStep::None;
    ETutorialStep tutorialStep = ETutorialStep::None;
    std::vector<ScriptableMetaGuide*> steps;
};

// The village tutorial, visit by visit.
class MetaTutorialCollection : public DataAsset {
public:
    void Describe(Fields& fields) override;
    void OnValidate(Validation& validation) override;

    const std::vector<MetaTutorialStepList>& MetaTutorials() const { return metaTutorials; }

private:
    std::vector<MetaTutorialStepList> metaTutorials;
};

} // namespace UI::Meta
