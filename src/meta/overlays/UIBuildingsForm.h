#pragma once

#include "battle/presentation/FollowTargetUI.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/ui/Image.h"
#include "meta/overlays/UIBuildingAction.h"
#include "ui-framework/UIForm.h"

namespace UI::Meta {

// Follows one building on the screen, with its action overlay and the timer of a running upgrade.
class UIMetaBuilding : public Component {
public:
    void Describe(Fields& fields) override;

    void Set(ScriptableBuilding& definition);

    ScriptableBuilding* Building() const { return building; }
    UIBuildingAction* BuildingAction() const { return buildingAction.Get(); }

private:
    void OnUpdate() override;
    void UpdateTimer();

    Ref<RectTransform> buildingUIParent;
    Ref<SceneObject> goTimer;
    Ref<Image> fillTimer;
    Ref<Label> timeTxt;
    Ref<Core::Character::FollowTargetUI> uiFollow;

    ScriptableBuilding* building = nullptr;
    Ref<UIBuildingAction> buildingAction;
    std::optional<bool> _inProgress;
    bool wasOpen = false;
    std::optional<std::chrono::seconds> shownTime;
};

// Holds the overlays of all buildings, which must have been created before it.
class UIBuildingsForm : public Orrelin::UI::UIForm {
public:
    void Describe(Fields& fields) override;

    const std::vector<Ref<UIMetaBuilding>>& Buildings() const { return buildings; }
    // Null for an unknown building.
    UIMetaBuilding* GetBuildingUI(const ScriptableBuilding* building) const;

private:
    void OnCreate() override;

    BuildingInventoryObjectCollection* buildingCollection = nullptr;
    Template<UIMetaBuilding> buildingUITemplate;
    std::vector<Ref<UIMetaBuilding>> buildings;
};

} // namespace UI::Meta
