#pragma once

#include "engine/animation/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Toggle.h"
#include "meta/overlays/BuildingFormButtons.h"

namespace UI::Meta {

// Lets one ring be open at a time, or none.
class MetaBuildingToggleGroup : public ToggleGroup {
private:
    void OnCreate() override { SetAllowSwitchOff(true); }
};

// The buttons that float over one building.
class UIBuildingAction : public Component {
public:
    void Initialize(ScriptableBuilding& definition);

    ScriptableBuilding* Building() const { return building; }
    bool IsActionOpen() const { return actionOpen; }

    virtual BuildingFormButtonBase* BuildButton() const = 0;
    virtual std::vector<BuildingFormButtonBase*> Buttons() const { return {BuildButton()}; }

protected:
    bool actionOpen = false;

private:
    ScriptableBuilding* building = nullptr;
};

// An overlay with a name, which a tap on the building opens and a press anywhere else closes.
class UIDefaultBuildingAction : public UIBuildingAction {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override { container.Inject(toggleGroup); }

    Toggle* FormToggle() const { return formToggle.Get(); }

    virtual void PerformAction(bool open) = 0;

protected:
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    bool PressKeepsOpen() const;

    Ref<Toggle> formToggle;
    Ref<Label> buildingName;
    Ref<CanvasGroup> group;

    MetaBuildingToggleGroup* toggleGroup = nullptr;
    std::vector<Ref<SceneObject>> selectables;
};

// An overlay that unfolds a ring of buttons: info, and upgrade or skip.
class UIUpgradeableBuildingActionBase : public UIDefaultBuildingAction {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

    virtual BuildingFormButtonBase* InfoButton() const = 0;
    virtual BuildingFormButtonBase* UpgradeButton() const = 0;
    BuildingFormButtonBase* SkipUpgradeButton() const { return skipUpgradeButton.Get(); }
    std::vector<BuildingFormButtonBase*> Buttons() const override;

    SceneObject* GoFunction() const { return goFunction.Get(); }
    SceneObject* FunctionButton() const { return functionButton.Get(); }
    SceneObject* FunctionUpgradeIcon() const { return functionUpgradeIcon.Get(); }
    SceneObject* FunctionNewIcon() const { return functionNewIcon.Get(); }
    ::TutorialState* TutorialState() const { return tutorialState; }

    void PerformAction(bool open) override;
    virtual void UpdateFunctionIcons() { ShowBadges(false, false); }

protected:
    void OnFirstFrame() override;
    void OnUpdate() override;

    void ShowBadges(bool canImprove, bool hasNews) const;

private:
    void SetRingInteractable(bool interactable) const;
    void UpdateBuildButton() const;

    Ref<SceneObject> goFunction;
    Ref<Label> buildingFunction;
    Ref<SceneObject> functionUpgradeIcon;
    Ref<SceneObject> functionNewIcon;
    Ref<SceneObject> functionButton;
    Ref<CanvasGroup> buttonGroup;
    Ref<Label> levelText;
    AudioReference* unfoldAudio = nullptr;
    Ref<Meta::SkipUpgradeButton> skipUpgradeButton;

    AudioManager* audioManager = nullptr;
    ::TutorialState* tutorialState = nullptr;
    Sequence tween;
};

// A ring with one more button, for what the building is there for.
class UIUpgradeableSpecialActionBuilding : public UIUpgradeableBuildingActionBase {
public:
    virtual BuildingFormButtonBase* MainButton() const = 0;
    std::vector<BuildingFormButtonBase*> Buttons() const override;
};

} // namespace UI::Meta
