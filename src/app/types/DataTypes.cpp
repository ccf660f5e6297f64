/*
 * Registers the game's data types, such as inventory items, buildings, heroes, loot, dice,
 * objectives and talents, together with four installers. Many kinds of data have both a type for
 * the single entry and a collection type. The two are registered separately, so a new kind needs
 * an entry for each that content is to name.
 */
#include "app/types/Types.h"
#include "foundation/data/buildings/BuildingStage.h"
#include "foundation/data/buildings/ScriptableBuilding.h"
#include "foundation/data/dialog/DialogCharacter.h"
#include "foundation/data/dice/DiceFaces.h"
#include "foundation/data/dice/PlayerDiceArray.h"
#include "foundation/data/hero/HeroInventoryItemObject.h"
#include "foundation/data/hero/Spells.h"
#include "foundation/data/hero/WeaponInventoryItemObject.h"
#include "foundation/data/inventory/InventoryCollections.h"
#include "foundation/data/inventory/InventoryItems.h"
#include "foundation/data/inventory/PlayerInventoryItemObject.h"
#include "foundation/data/inventory/ScriptableInventoryDataFetcher.h"
#include "foundation/data/loot/LootItem.h"
#include "foundation/data/loot/LootTable.h"
#include "foundation/data/progress/Objectives.h"
#include "foundation/data/progress/Talents.h"
#include "foundation/installers/CoreInstaller.h"
#include "foundation/installers/MetaInstaller.h"
#include "foundation/installers/ProjectInstaller.h"
#include "foundation/installers/ScriptableSignalInstaller.h"

void AddDataTypes(TypeRegistry& types) {
    // The spell and building collections are in this list, but the spell items and
    // ScriptableBuilding are in the ones below.
    types.Add<PlayerInventoryItemObject, PlayerInventoryCurrencyObject, PlayerInventoryDiceCurrency,
              PlayerPassiveInventoryItemObject, PlayerInventoryObjectCollection, PlayerInventoryCurrencyCollection,
              PlayerInventoryDiceCollection, PlayerPassiveInventoryObjectCollection, SpellInventoryObjectCollection,
              BuildingInventoryObjectCollection, ScriptableInventoryDataFetcher>();
    types.Add<BuildingStage, ScriptableBuilding>();
    types.Add<PlayerLevelData, HeroInventoryItemObject, WeaponLevelData, WeaponInventoryItemObject,
              ActiveSpellInventoryItemObject, PassiveSpellInventoryItemObject>();
    types.Add<LootItem, LootTable, LootTableCollection>();
    types.Add<DiceFaces, MetaDiceFaceCollection, PlayerDiceArray>();
    // Talents have two pairs of types, the talents and their tiers, each with a collection.
    types.Add<Objective, MetaObjectiveCollection, StatTalentData, TalentDataCollection, TalentTierData,
              TalentTierDataCollection>();
    types.Add<DialogCharacter>();
    // The installers for ads, audio, cameras, overlays and logging are in AddFoundationTypes, and
    // UIUtilityInstaller is in AddMetaTypes.
    types.Add<ScriptableSignalInstaller, ProjectInstaller, CoreInstaller, MetaInstaller>();
}
