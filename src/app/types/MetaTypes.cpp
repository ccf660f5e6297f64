/*
 * Registers the types of the village: buildings and their actions, dice allocation, information
 * and upgrade forms, status bar, spells, settings and main menu. The forms are listed here and not
 * in AddMetaFormTypes. Several entries come from other folders, such as UIFloatingText from
 * battle/presentation, UIUtilityInstaller from foundation and MetaMusicHandler from world.
 */
#include "app/types/Types.h"
#include "battle/presentation/FollowTargetUI.h"
#include "battle/presentation/UIFloatingText.h"
#include "foundation/installers/UIUtilityInstaller.h"
#include "meta/animation/AnimationSystems.h"
#include "meta/dice/MetaDiceAllocation.h"
#include "meta/forms/InfoForms.h"
#include "meta/forms/UIArmoryMainForm.h"
#include "meta/forms/UICastleMainForm.h"
#include "meta/forms/UISkipUpgradeForm.h"
#include "meta/forms/UpgradeForms.h"
#include "meta/gift/UIRoyalGiftForm.h"
#include "meta/hud/GrandObjectiveCompleteForm.h"
#include "meta/hud/UIMetaMapForm.h"
#include "meta/hud/UIObjectiveTracker.h"
#include "meta/hud/UIStatusBarForm.h"
#include "meta/overlays/BuildingActions.h"
#include "meta/overlays/UIBuildingsForm.h"
#include "meta/screens/UIBattleSpoilsForm.h"
#include "meta/screens/UIChapterPageAlbum.h"
#include "meta/screens/UIMainMenuForm.h"
#include "meta/settings/UIGameOverForm.h"
#include "meta/settings/UISettingsForm.h"
#include "meta/spells/UIWizardSpellForm.h"
#include "world/helpers/MetaMusicHandler.h"

void AddMetaTypes(TypeRegistry& types) {
    using namespace Meta;
    using namespace UI::Meta;

    // FollowTargetUI is registered for use by itself, besides being a base class.
    // ActiveEnemyArrowUI, which derives from it, has its own entry in AddBattleTypes.
    types
        .Add<BuildingAnimationSystem, UIAvatarAnimationSystem, UI::Core::Character::FollowTargetUI, MetaMusicHandler>();
    types.Add<Building, MetaDiceAllocation, MetaDiceReceptacle, MetaDiceTray, MetaDraggableDie>();
    types.Add<UIUtilityInstaller, UI::Core::Abilities::UIFloatingText, UI::Utilities::UIFlyByItem,
              UI::Utilities::UIFlyByParent>();
    // The gold mine, lumbermill and quarry actions are in the Old namespace, while the castle,
    // armory and wizard ones are not. All six are registered, so content may name either kind.
    types.Add<UIBuildingsForm, UIMetaBuilding, UICastleBuildingAction, UIArmoryBuildingAction, UIWizardBuildingAction,
              Old::UIGoldMineBuildingAction, Old::UILumbermillBuildingAction, Old::UIQuarryBuildingAction>();
    // Castle and armory have info, upgrade and main buttons, and the wizard has a spell button in
    // place of the main one. Gold mine, lumbermill and quarry have only the first two. The lumber
    // building is Lumbermill in its info button and Lumberyard in its upgrade button, so a search
    // for one spelling misses the other.
    types.Add<CastleInfoButton, CastleUpgradeButton, CastleMainButton, ArmoryInfoButton, ArmoryUpgradeButton,
              ArmoryMainButton, WizardInfoButton, WizardUpgradeButton, WizardSpellButton, GoldmineInfoButton,
              GoldmineUpgradeButton, LumbermillInfoButton, LumberyardUpgradeButton, QuarryInfoButton,
              QuarryUpgradeButton, SkipUpgradeButton>();
    types.Add<StatusBar::UIObjectiveTracker, StatusBar::GrandObjectiveCompleteForm, StatusBar::UIStatusBarForm,
              StatusBar::UIStatusBarCurrency, QuestButton, UI::Forms::UIMetaMapForm, UI::Forms::UIMetaMapChapter>();
    types.Add<UICastleInfoForm, UIArmoryInfoForm, UIWizardInfoForm, UIGoldmineInfoForm, UILumbermillInfoForm,
              UIQuarryInfoForm>();
    // The spelling is split here as well: UILumberyardUpgradeForm goes with UILumbermillInfoForm
    // above.
    types.Add<UICastleUpgradeForm, UIArmoryUpgradeForm, UIWizardUpgradeForm, UIGoldmineUpgradeForm,
              UILumberyardUpgradeForm, UIQuarryUpgradeForm>();
    types.Add<UICastleMainForm, UIArmoryMainForm, UISkipUpgradeForm, UIMetaDialogBackgroundButton, UIRoyalGiftButton,
              UIRoyalGiftForm>();
    types.Add<UIWizardSpellForm, SpellPage, SpellColumn, UnlockableSpellContainer, ActiveSpellContainer>();
    types.Add<Settings::UISettingsForm, Settings::UIChannelControl, Settings::UIGameOverForm>();
    types.Add<TownUI, UIBattleSpoilsForm, UIChapterPage, UIChapterPageAlbum, UIMainMenuForm, UIMainMenuPage,
              UIMetaBottomUI>();
}
