/*
 * Registers the tutorial hand and form, the guide handler with its collection, and the single
 * guides. The hand and the form come from the battle's presentation, the rest from meta/guides. A
 * new guide type needs an entry here before content can name it.
 */
#include "app/types/Types.h"
#include "battle/presentation/tutorial/UIGuideHand.h"
#include "battle/presentation/tutorial/UITutorialForm.h"
#include "meta/guides/ButtonGuides.h"
#include "meta/guides/DiceGuides.h"
#include "meta/guides/MetaGuideHandler.h"
#include "meta/guides/StoryGuides.h"
#include "meta/guides/WaitingGuides.h"

void AddGuideTypes(TypeRegistry& types) {
    using namespace UI::Meta;
    // The using line opens UI::Meta alone, so names from UI::Forms are spelled out.
    types.Add<UI::Forms::UIGuideHand, UI::Forms::UITutorialForm>();
    types.Add<MetaGuideHandler, MetaTutorialCollection>();
    types.Add<AwaitBuildingAffordableGuide, AwaitHeroUpgradePossibleGuide, AwaitNoDialogsOpenGuide, AwaitUpgradeGuide,
              AwaitWeaponUpgradePossibleGuide>();
    types.Add<ConditionalGuide, ForceMapOpenGuide, ScriptableMetaDialog, ScriptableObjectiveTargetGuide,
              ScriptableSetChapterIndex>();
    types.Add<DiceGuide, ScriptableMetaMillGuide>();
    types.Add<CloseDialogGuide, ScriptableLevelHeroGuide, ScriptableSkipGuide, ScriptableUnlockSpellGuide,
              ScriptableUpgradeBuildingGuide, ScriptableUpgradeWeaponGuide, StartBattleGuide>();
}
