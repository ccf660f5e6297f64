#pragma once

#include "foundation/services/TapHandlers.h"
#include "foundation/signals/MetaSignals.h"
#include "meta/guides/ScriptableMetaGuide.h"

namespace Meta {
class MetaDiceTray;
}

namespace UI::Forms {
class UIMetaMapForm;
}

namespace UI::Meta {

namespace StatusBar {
class UIObjectiveTracker;
}

class UIBuildingsForm;
class UISkipUpgradeForm;

// Runs the village's guides: the next list of the tutorial whenever the dice have reached the tray, and any others on
// request. Chains run one after another, and while one runs the player can tap only what it points at.
class MetaGuideHandler : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

    UIBuildingsForm& BuildingsForm() const { return *buildingsForm; }
    ::Meta::MetaDiceTray& DiceTray() const { return *diceTray; }
    Forms::UIMetaMapForm& MapForm() const { return *mapForm; }
    StatusBar::UIObjectiveTracker& ObjectiveTracker() const { return *objectiveTracker; }
    UISkipUpgradeForm& SkipUpgradeForm() const { return *skipUpgradeForm; }

    // With `setMetaTutorialStep`, the chain saves how many guides are done, to be resumed after an interruption.
    static GuideChain GetLinkedGuide(std::span<ScriptableMetaGuide* const> guideList, const GuideContext& context,
                                     bool setMetaTutorialStep, ETutorialStep completionStep);
    void StartGuide(std::span<ScriptableMetaGuide* const> guideList, bool setMetaTutorialStep,
                    ETutorialStep completionTutorialStep);
    // What the guides of a list take and bring in, in order.
    static std::vector<GuidedPrice> PricesOf(std::span<ScriptableMetaGuide* const> guideList,
                                             const GuideContext& context);

    void SetTutorialTapHandler(bool active) const;

private:
    void OnCreate() override;
    const MetaTutorialStepList* NextList() const;
    void OnDiceAdded();
    // A save edited by hand may hold less than the lesson asks for, which the game itself never leaves.
    void PayForTheLesson(std::span<ScriptableMetaGuide* const> guideList);
    void StartGuideFromSignal(const StartGuideSignal& signal);

    Ref<UIBuildingsForm> buildingsForm;
    Ref<Forms::UIMetaMapForm> mapForm;
    Ref<::Meta::MetaDiceTray> diceTray;
    Ref<StatusBar::UIObjectiveTracker> objectiveTracker;
    Ref<UISkipUpgradeForm> skipUpgradeForm;
    Ref<Utility::TutorialTapHandler> tutorialTapHandler;
    MetaTutorialCollection* tutorialCollection = nullptr;
    std::vector<ScriptableMetaGuide*> fallbackGuide;

    SignalBus* signalBus = nullptr;
    TutorialState* tutorialState = nullptr;
    GuideChain currentLinkedGuide;
};

} // namespace UI::Meta
