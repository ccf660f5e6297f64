/*
 * Opens and closes the buttons that float over a building. The toggle is the switch: its change
 * event runs PerformAction, which unfolds or folds the ring, and a click on a button or a press
 * elsewhere closes by turning that toggle off. Each frame polls the building's amount and progress
 * and shows or hides objects to match. Initialize has to run before the first frame, which already
 * reads the building.
 */
#include "meta/overlays/UIBuildingAction.h"

#include "engine/animation/Tweens.h"
#include "engine/async/Wait.h"
#include "engine/content/Fields.h"
#include "engine/input/Input.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/data/buildings/ScriptableBuilding.h"
#include "foundation/data/progress/TutorialState.h"
#include "foundation/services/audio/AudioManager.h"

#include <fmt/format.h>

namespace UI::Meta {

namespace {

constexpr float UnfoldTime = 0.125F;

} // namespace

void UIBuildingAction::Initialize(ScriptableBuilding& definition) {
    building = &definition;
    // Buttons() is virtual, so buttons added by a derived overlay get the building too. The same
    // list drives the click listeners and the unfolding, so a button left out of it misses all
    // three.
    for (BuildingFormButtonBase* button : Buttons()) {
        button->SetBuilding(building);
    }
}

void UIDefaultBuildingAction::Describe(Fields& fields) {
    fields.Required("formToggle", formToggle);
    fields.Required("_buildingName", _buildingName);
    fields.Required("group", group);
}

void UIDefaultBuildingAction::OnFirstFrame() {
    _buildingName->SetText(Building()->DisplayName());
    formToggle->SetGroup(toggleGroup);
    Listen(formToggle->onValueChanged, &UIDefaultBuildingAction::PerformAction);
    for (BuildingFormButtonBase* button : Buttons()) {
        Listen(button->onClick, [this] { formToggle->SetIsOn(false); });
        selectables.emplace_back(&button->Object());
    }
    // The toggle counts as part of the overlay. Otherwise a press on it while open would switch it
    // off in FollowBuilding, and its own click could then switch it on again.
    selectables.emplace_back(&formToggle->Object());
}

void UIDefaultBuildingAction::OnUpdate() {
    FollowBuilding(Building()->Amount());
}

void UIDefaultBuildingAction::FollowBuilding(int amount) {
    // While another building's toggle is on, this overlay lets presses through, so it can't be
    // opened by the press that closes the other one.
    group->SetBlocksRaycasts(!toggleGroup->AnyTogglesOn() || formToggle->IsOn());
    formToggle->SetInteractable(amount != 0);
    // The raycast comes last in the condition, so it runs just on a frame with a new press on an
    // open overlay.
    if (formToggle->Interactable() && formToggle->IsOn() && Input::PointerWentDown() && !PressKeepsOpen()) {
        formToggle->SetIsOn(false);
    }
}

bool UIDefaultBuildingAction::PressKeepsOpen() const {
    std::vector<SceneObject*> hits;
    EventSystem::Current()->RaycastAll(Input::PointerPosition(), hits);
    // Looks at everything under the pointer, not just the topmost hit. A button's own object has
    // to be among the hits, because a child object isn't in selectables.
    return std::ranges::any_of(hits, [this](SceneObject* hit) {
        return hit->Tag() == "Blocker" || std::ranges::count(selectables, Ref<SceneObject>(hit)) > 0;
    });
}

void UIUpgradeableBuildingActionBase::Describe(Fields& fields) {
    UIDefaultBuildingAction::Describe(fields);
    fields.Required("_goFunction", _goFunction);
    fields.Required("_buildingFunction", _buildingFunction);
    fields.Required("_functionUpgradeIcon", _functionUpgradeIcon);
    fields.Required("_functionNewIcon", _functionNewIcon);
    fields.Required("_functionButton", _functionButton);
    fields.Required("buttonGroup", buttonGroup);
    fields.Optional("_levelText", _levelText);
    fields.Required("_unfoldAudio", _unfoldAudio);
    fields.Required("skipUpgradeButton", skipUpgradeButton);
}

void UIUpgradeableBuildingActionBase::Construct(Container& container) {
    UIDefaultBuildingAction::Construct(container);
    container.Inject(_audioManager, _tutorialState);
}

std::vector<BuildingFormButtonBase*> UIUpgradeableBuildingActionBase::Buttons() const {
    return {BuildButton(), InfoButton(), UpgradeButton(), SkipUpgradeButton()};
}

void UIUpgradeableBuildingActionBase::PerformAction(bool open) {
    ActionOpen = open;
    // The ring stays dead while it moves in either direction. The tween's completion handler reads
    // ActionOpen at that moment, so a ring closed halfway isn't switched on by it.
    SetRingInteractable(false);
    if (!open) {
        tween.PlayBackwards();
        return;
    }
    StartRoutine(ShowLevelNextFrame());
    _audioManager->PlaySound(_unfoldAudio);
    tween.PlayForward();
}

Routine UIUpgradeableBuildingActionBase::ShowLevelNextFrame() {
    co_await NextFrame();
    if (_levelText && Building() != nullptr) {
        _levelText->SetText(fmt::format("LEVEL: {0}", Building()->Amount()));
    }
}

void UIUpgradeableBuildingActionBase::OnFirstFrame() {
    UIDefaultBuildingAction::OnFirstFrame();

    // One sequence serves both directions. The fade and the moves are joined, so they run
    // together, and each button travels from the local origin to the position it has now. Those
    // end positions are read once, so the buttons must be in place by the first frame.
    tween = Sequence(*this).Append(Tweens::Fade(*buttonGroup, 1, UnfoldTime).From(0));
    for (const BuildingFormButtonBase* button : Buttons()) {
        if (button != BuildButton()) {
            Transform& transform = button->GetTransform();
            tween.Join(Tweens::MoveLocal(transform, transform.LocalPosition(), UnfoldTime).From(Vec3(0)));
        }
    }
    // Keep lets the sequence be replayed after it finishes, and Pause holds it until PerformAction
    // first plays it.
    tween.OnComplete([this] { SetRingInteractable(ActionOpen); }).Keep().Pause();
    SetRingInteractable(false);

    UpdateBuildButton(Building()->Amount());
    _buildingFunction->SetText(Building()->FunctionName());
    _functionButton->SetActive(false);
}

// Leaves out the base OnUpdate, which would read the amount again, and calls FollowBuilding
// instead. Per-frame work for both kinds of overlay therefore belongs in FollowBuilding.
void UIUpgradeableBuildingActionBase::OnUpdate() {
    // Each read of the building goes to the store, so the frame reads it once.
    const int amount = Building()->Amount();
    FollowBuilding(amount);
    UpdateBuildButton(amount);
    const bool inProgress = Building()->InProgress();
    UpgradeButton()->Object().SetActive(!inProgress);
    skipUpgradeButton->Object().SetActive(inProgress);

    if (!_tutorialState->IsComplete(ETutorialStep::FifthMetaTutorial) || ActionOpen) {
        _goFunction->SetActive(false);
    } else {
        // With amount 2 and no upgrade running this is shown; with amount 0, or during an upgrade,
        // it is hidden.
        _goFunction->SetActive(amount > 0 && !inProgress);
        UpdateFunctionIcons();
    }
}

void UIUpgradeableBuildingActionBase::ShowBadges(bool canImprove, bool hasNews) const {
    _functionButton->SetActive(canImprove || hasNews);
    _functionUpgradeIcon->SetActive(canImprove);
    _functionNewIcon->SetActive(hasNews);
}

void UIUpgradeableBuildingActionBase::SetRingInteractable(bool interactable) const {
    // Both flags change together: a group that is not interactable but still blocks raycasts would
    // swallow presses meant for what lies behind it.
    buttonGroup->SetInteractable(interactable);
    buttonGroup->SetBlocksRaycasts(interactable);
}

void UIUpgradeableBuildingActionBase::UpdateBuildButton(int amount) const {
    BuildButton()->Object().SetActive(amount == 0 && Building()->UpgradePossible());
}

std::vector<BuildingFormButtonBase*> UIUpgradeableSpecialActionBuilding::Buttons() const {
    // Extends the base list rather than replacing it, so the other four buttons keep their wiring.
    std::vector<BuildingFormButtonBase*> buttons = UIUpgradeableBuildingActionBase::Buttons();
    buttons.push_back(MainButton());
    return buttons;
}

} // namespace UI::Meta
