/*
 * Registers the types of the world map: events, chapters, dialogs, forms, map assets and helpers
 * for the player. The victory, menu and arena intro screens are listed here too, although they
 * come from the battle's presentation.
 */
#include "app/types/Types.h"
#include "battle/presentation/screens/UIGameArenaIntro.h"
#include "battle/presentation/screens/UIGameMenuForm.h"
#include "battle/presentation/screens/UIVictoryForm.h"
#include "world/branching/MapAssets.h"
#include "world/branching/MapEventConnection.h"
#include "world/branching/UIMapForm.h"
#include "world/dialog/UICharacterDialogForm.h"
#include "world/dialog/UIDynamicPlacementDialogForm.h"
#include "world/events/BattleEvents.h"
#include "world/events/MapEvents.h"
#include "world/events/StatDistributions.h"
#include "world/forms/UIHudForm.h"
#include "world/forms/UIInventoryForm.h"
#include "world/forms/UIRewardForm.h"
#include "world/forms/UIVillageForm.h"
#include "world/forms/UIWorldForm.h"
#include "world/helpers/ArenaGameIntro.h"
#include "world/helpers/FloatingText.h"
#include "world/helpers/JoystickArea.h"
#include "world/helpers/PlayerHelpers.h"
#include "world/map/Chapter.h"
#include "world/scene/EventScene.h"

void AddWorldTypes(TypeRegistry& types) {
    using namespace Game::World;
    using namespace ::UI::Forms;

    types.Add<EmptyEvent, FreeRewardEvent, DialogEvent, VillageEvent, StatDistributionProfile,
              BattleIndexDistributionCollection, ScriptedBattleEvent, SequencedBattleEvent, SmartBattleEvent>();
    types.Add<Chapter, ChapterCollection>();
    types.Add<EventScene>();
    types.Add<UICharacterDialogForm, UIDynamicPlacementDialogForm>();
    types.Add<UIHudForm, UIVillageForm, UIRewardForm, UIArenaRewardPage, ArenaRewardButton, UIInventoryForm,
              UIWorldForm>();
    // The leading :: is needed. Game::World has a UI namespace of its own, and once Game::World is
    // opened a plain UI could mean that one or the global one, which does not compile.
    types.Add<UIVictoryForm, ::UI::Core::UIGameMenuForm, ::UI::Core::Misc::UIGameArenaIntro>();
    // JoystickArea is in that inner UI namespace, hence its full path. ArenaGameIntro is a
    // different type from UIGameArenaIntro above, and each has its own header.
    types.Add<ArenaGameIntro, TopOfPlayer, FollowPlayer, FootStepper, Game::World::UI::JoystickArea, FloatingText>();
    types.Add<UIMapForm, MapEventInstance, MapEventConnection, ScriptableMap, MapEventCollection, BattleEventCollection,
              Battle, EnemyLocator>();
}
