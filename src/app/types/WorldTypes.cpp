#include "app/types/Types.h"
#include "world/events/BattleEvents.h"
#include "world/events/MapEvents.h"
#include "world/events/StatDistributions.h"
#include "world/map/Chapter.h"
#include "world/scene/EventScene.h"
#include "world/dialog/UICharacterDialogForm.h"
#include "world/dialog/UIDynamicPlacementDialogForm.h"

void AddWorldTypes(TypeRegistry& types) {
    types.Add<EmptyEvent, FreeRewardEvent, DialogEvent, VillageEvent, StatDistributionProfile,
              BattleIndexDistributionCollection, ScriptedBattleEvent, SequencedBattleEvent, SmartBattleEvent>();
    types.Add<Chapter, ChapterCollection>();
    types.Add<Game::World::EventScene>();
    types.Add<UICharacterDialogForm, UIDynamicPlacementDialogForm>();
}
