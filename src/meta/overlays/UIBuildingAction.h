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

class UIMetaBuilding;

// The buttons that float over one building.
class UIBuildingAction : public Component {
public:
    void Initialize(ScriptableBuilding& definition);

    ScriptableBuilding* Building() const { return building; }
    bool IsActionOpen() const { return ActionOpen; }

    virtual BuildingFormButtonBase* BuildButton() const = 0;
    virtual std::vector<BuildingFormButtonBase*> Buttons() const { return {BuildButton()}; }

protected:
    bool ActionOpen = false;
    Ref<UIMetaBuilding> BuildingOverlay;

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
    // What a frame does with the building's amount, read once by the caller.
    void FollowBuilding(int amount);

private:
    bool PressKeepsOpen() const;

    Ref<Toggle> formToggle;
    Ref<Label> _buildingName;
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

    SceneObject* GoFunction() const { return _goFunction.Get(); }
    SceneObject* FunctionButton() const { return _functionButton.Get(); }
    SceneObject* FunctionUpgradeIcon() const { return _functionUpgradeIcon.Get(); }
    SceneObject* FunctionNewIcon() const { return _functionNewIcon.Get(); }
    ::TutorialState* TutorialState() const { return _tutorialState; }

    void PerformAction(bool open) override;
    virtual void UpdateFunctionIcons() { ShowBadges(false, false); }

protected:
    void OnFirstFrame() override;
    void OnUpdate() override;

    void ShowBadges(bool canImprove, bool hasNews) const;

private:
    void SetRingInteractable(bool interactable) const;
    void UpdateBuildButton(int amount) const;
    // The ring shows the level from the frame after it starts to open.
    Routine ShowLevelNextFrame();

    Ref<SceneObject> _goFunction;
    Ref<Label> _buildingFunction;
    Ref<SceneObject> _functionUpgradeIcon;
    Ref<SceneObject> _functionNewIcon;
    Ref<SceneObject> _functionButton;
    Ref<CanvasGroup> buttonGroup;
    Ref<Label> _levelText;
    AudioReference* _unfoldAudio = nullptr;
    Ref<Meta::SkipUpgradeButton> skipUpgradeButton;

    AudioManager* _audioManager = nullptr;
    ::TutorialState* _tutorialState = nullptr;
    Sequence tween;
};

// A ring with one more button, for what the building is there for.
class UIUpgradeableSpecialActionBuilding : public UIUpgradeableBuildingActionBase {
public:
    virtual BuildingFormButtonBase* MainButton() const = 0;
    std::vector<BuildingFormButtonBase*> Buttons() const override;
};

} // namespace UI::Meta
