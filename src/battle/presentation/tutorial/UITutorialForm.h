#pragma once

#include "battle/presentation/bars/UIManaContainer.h"
#include "battle/presentation/pages/RerollButton.h"
#include "battle/presentation/pages/RollBar.h"
#include "battle/presentation/tutorial/CoreTutorialHandler.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Image.h"
#include "foundation/services/TapHandlers.h"
#include "ui-framework/UIForm.h"

namespace UI::Forms {

// Gives the lessons of the battle: a line of dialog, a hand that points at the control being taught, and, where a
// stray tap could spoil the lesson, a blocker over everything else.
class UITutorialForm : public Orrelin::UI::UIForm {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

    bool ShouldTapsBeBlocked() const;

    // What the hand points at, if it shows.
    Ref<RectTransform> HandTarget() const { return handTarget; }

protected:
    void OnCreate() override;

private:
    void OnLowRoll();
    void OnHighRoll();
    void LockDiceTutorial(const std::shared_ptr<OverallAbilityResult>& roll);
    void StrengthAddedRoll(const std::shared_ptr<OverallAbilityResult>& roll);
    Task<> OnSpellBattle(std::shared_ptr<OverallAbilityResult> roll);

    void MoveHandToRerollButton();
    void HideHandAfterReroll();
    Task<> MoveHandToGoodDice();
    void OnStrengthAddedInfoSeen();
    void OnManaShown();
    void OnPowersShown();
    void GuideToCleave();
    void CompletedManaTutorial(const ApplySpellSignal& signal);

    // Shows one line beside a target, and calls `followUp` once it has been read.
    void Say(std::string text, Transform& target, RelativePlacement placement, std::function<void()> followUp = {});
    void PointAt(RectTransform& target, RelativePlacement side, bool tilted = false);
    void HideHand();

    Ref<SceneObject> hand;
    Ref<Core::Character::RollBar> rollBar;
    Ref<Core::Character::RerollButton> rerollButton;
    Ref<Image> firstPowerSlot;
    Ref<Core::Character::UIManaContainer> manaContainer;
    Ref<Utility::TutorialTapHandler> tutorialTapHandler;

    CoreTutorialHandler* tutorialHandler = nullptr;
    TutorialState* tutorialState = nullptr;
    SignalBus* signalBus = nullptr;
    std::shared_ptr<OverallAbilityResult> currentResult;
    Ref<RectTransform> handTarget;
    Subscription dialogDismissed;
    Subscription powerUsed;
    bool spellTutorialActive = false;
};

} // namespace UI::Forms
