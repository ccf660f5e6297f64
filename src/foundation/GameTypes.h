/*
 * Names types without defining them, so a header can mention one in a pointer, a reference or a
 * function signature without including its definition, and two headers that refer to each other's
 * types need not include each other. Each namespace block is followed by using-declarations that
 * put the same names in the global scope. A namespaced type therefore appears twice: without the
 * second entry, outside code has to qualify it, and a using-declaration without the first does not
 * compile. Code that creates one, reads its members or derives from it has to include its
 * definition.
 */
#pragma once

// The types that the game's folders hand to one another, declared ahead so that headers need only point downwards.
// Their names are unique, and may be used without their namespace.

class AnimationClip;
// Declared in the global scope, which is where the definition must be as well: the same name
// defined inside a namespace would be another type, and this one would stay incomplete.
class Animator;
class ImpulseSource;
class Material;
// The language lets struct and class stand for each other here, but the Microsoft ABI writes the
// keyword into symbol names, so a mismatch with the definition can end in a link error.
struct Sprite;
class Transform;

namespace Audio {
// The global name below is only another way to reach this class. Its definition belongs to
// namespace Audio; a class AudioManager defined in the global scope would clash with the
// using-declaration.
class AudioManager;
class AudioReference;
} // namespace Audio

using Audio::AudioManager;
using Audio::AudioReference;

namespace Data {
class BuildingAnimations;
class BuildingStage;
class DialogCharacter;
class DiceFaces;
// A scoped enum declared without a type has int beneath it, so it is complete here and can be held
// or passed by value. The definition has to keep int: another underlying type would not compile.
// The enumerators stay unknown until the definition is included.
enum class DiceType;
struct InitialDie;
class LootItem;
class LootTable;
class LootTableCollection;
// A std::vector of this may be declared as a class member while the type is incomplete, but the
// definition must be seen before any member of the vector is used, its constructor and destructor
// included.
struct LootTableItem;
class MapFetcher;
class MetaDiceFaceCollection;
class MetaDie;
class MetaObjectiveCollection;
class Objective;
class PlayerDiceArray;
class RolledLoot;
class RuntimeDiceArray;
class ScriptableBuilding;
class StatTalentData;
class TalentData;
class TalentDataCollection;
class TalentTierData;
class TalentTierDataCollection;
class UpgradeRequirement;
} // namespace Data

using Data::BuildingAnimations;
using Data::BuildingStage;
using Data::DialogCharacter;
using Data::DiceFaces;
using Data::DiceType;
using Data::InitialDie;
using Data::LootItem;
using Data::LootTable;
using Data::LootTableCollection;
using Data::LootTableItem;
using Data::MapFetcher;
using Data::MetaDiceFaceCollection;
using Data::MetaDie;
using Data::MetaObjectiveCollection;
using Data::Objective;
using Data::PlayerDiceArray;
using Data::RolledLoot;
using Data::RuntimeDiceArray;
using Data::ScriptableBuilding;
using Data::StatTalentData;
using Data::TalentData;
using Data::TalentDataCollection;
using Data::TalentTierData;
using Data::TalentTierDataCollection;
using Data::UpgradeRequirement;

namespace Data::Inventory {
// Code inside Data::Inventory also finds the names of Data unqualified, as that scope encloses it.
// The other way round, code in Data finds these names through the global using-declarations.
class ActiveSpellInventoryItemObject;
class BuildingInventoryObjectCollection;
enum class EDataFetcherType;
enum class EScope;
class HeroInventoryItemObject;
// Deleting through a pointer to an incomplete class is undefined if its destructor is not trivial,
// and std::unique_ptr refuses to compile it. A class that owns one this way needs its destructor
// defined where the full definition is included.
class IInventoryDataFetcher;
class InventoryFetcher;
class NonPersistentInventoryDataFetcher;
class PassiveSpellInventoryItemObject;
class PlayerInventory;
class PlayerInventoryArrayBase;
class PlayerInventoryCurrencyCollection;
class PlayerInventoryCurrencyObject;
class PlayerInventoryDiceCollection;
class PlayerInventoryDiceCurrency;
class PlayerInventoryItemObject;
class PlayerInventoryObjectCollection;
class PlayerInventoryObjectCollectionBase;
class PlayerLevelData;
class PlayerPassiveInventoryItemObject;
class PlayerPassiveInventoryObjectCollection;
class PreferencesInventoryDataFetcher;
class ScriptableInventoryDataFetcher;
class SpellInventoryItemObjectBase;
class SpellInventoryObjectCollection;
class WeaponInventoryItemObject;
class WeaponLevelData;
} // namespace Data::Inventory

using Data::Inventory::ActiveSpellInventoryItemObject;
using Data::Inventory::BuildingInventoryObjectCollection;
using Data::Inventory::EDataFetcherType;
using Data::Inventory::EScope;
using Data::Inventory::HeroInventoryItemObject;
using Data::Inventory::IInventoryDataFetcher;
using Data::Inventory::InventoryFetcher;
using Data::Inventory::NonPersistentInventoryDataFetcher;
using Data::Inventory::PassiveSpellInventoryItemObject;
using Data::Inventory::PlayerInventory;
using Data::Inventory::PlayerInventoryArrayBase;
using Data::Inventory::PlayerInventoryCurrencyCollection;
using Data::Inventory::PlayerInventoryCurrencyObject;
using Data::Inventory::PlayerInventoryDiceCollection;
using Data::Inventory::PlayerInventoryDiceCurrency;
using Data::Inventory::PlayerInventoryItemObject;
using Data::Inventory::PlayerInventoryObjectCollection;
using Data::Inventory::PlayerInventoryObjectCollectionBase;
using Data::Inventory::PlayerLevelData;
using Data::Inventory::PlayerPassiveInventoryItemObject;
using Data::Inventory::PlayerPassiveInventoryObjectCollection;
using Data::Inventory::PreferencesInventoryDataFetcher;
using Data::Inventory::ScriptableInventoryDataFetcher;
using Data::Inventory::SpellInventoryItemObjectBase;
using Data::Inventory::SpellInventoryObjectCollection;
using Data::Inventory::WeaponInventoryItemObject;
using Data::Inventory::WeaponLevelData;

namespace Game::Core {
class AbilityHandler;
// Nothing here tells the compiler which class derives from which, so a pointer to one of these
// does not convert to a pointer to another until the derived class's definition is included.
class AbstractCharacter;
class BattleCharacter;
class CharacterBattleAnimation;
class CharacterBounds;
class EnemyCharacter;
class EnemyData;
class EnemyDataCollection;
class EnemyStatTemplate;
// A function can be declared to take or return this by value while it is incomplete; the full type
// is needed where the function is defined or called.
struct HealthChange;
class HealthHandler;
class ManaHandler;
class PassiveEffectHandler;
class PlayerCharacter;
class PoolableDeathEffect;
class PoolableHitEffect;
class TurnManager;
} // namespace Game::Core

using Game::Core::AbilityHandler;
using Game::Core::AbstractCharacter;
using Game::Core::BattleCharacter;
using Game::Core::CharacterBattleAnimation;
using Game::Core::CharacterBounds;
using Game::Core::EnemyCharacter;
using Game::Core::EnemyData;
using Game::Core::EnemyDataCollection;
using Game::Core::EnemyStatTemplate;
using Game::Core::HealthChange;
using Game::Core::HealthHandler;
using Game::Core::ManaHandler;
using Game::Core::PassiveEffectHandler;
using Game::Core::PlayerCharacter;
using Game::Core::PoolableDeathEffect;
using Game::Core::PoolableHitEffect;
using Game::Core::TurnManager;

namespace Game::Core::Abilities {
class Ability;
class ActiveAbility;
class ActiveCompositeAbility;
class AddAbility;
class AddStrengthAbility;
class ApplyEffectAbility;
class ApplyEffectOnCritAbility;
class ApplyEffectOnLowRollAbility;
class BerserkAbility;
class CleaveAbility;
class CompositeAbility;
class CritAddAbility;
class CunningAbility;
class DamageAbility;
class DiceAbility;
class DiceResult;
// The using-declaration brings in the enum's name but not its enumerators, which are still written
// after ETarget::.
enum class ETarget;
class RageAbility;
class RerollAbility;
class SplashDamageAbility;
} // namespace Game::Core::Abilities

using Game::Core::Abilities::Ability;
using Game::Core::Abilities::ActiveAbility;
using Game::Core::Abilities::ActiveCompositeAbility;
using Game::Core::Abilities::AddAbility;
using Game::Core::Abilities::AddStrengthAbility;
using Game::Core::Abilities::ApplyEffectAbility;
using Game::Core::Abilities::ApplyEffectOnCritAbility;
using Game::Core::Abilities::ApplyEffectOnLowRollAbility;
using Game::Core::Abilities::BerserkAbility;
using Game::Core::Abilities::CleaveAbility;
using Game::Core::Abilities::CompositeAbility;
using Game::Core::Abilities::CritAddAbility;
using Game::Core::Abilities::CunningAbility;
using Game::Core::Abilities::DamageAbility;
using Game::Core::Abilities::DiceAbility;
using Game::Core::Abilities::DiceResult;
using Game::Core::Abilities::ETarget;
using Game::Core::Abilities::RageAbility;
using Game::Core::Abilities::RerollAbility;
using Game::Core::Abilities::SplashDamageAbility;

namespace Game::Core::Dice {
class DiceScriptObject;
class RollScript;
struct ScriptedRoll;
} // namespace Game::Core::Dice

using Game::Core::Dice::DiceScriptObject;
using Game::Core::Dice::RollScript;
using Game::Core::Dice::ScriptedRoll;

namespace Game::Core::Passives {
class AppliedPassive;
class AppliedTriggerablePassive;
class BloodlustEffect;
class ChangeHealthEffect;
enum class EBattlePhase;
enum class EStat;
class PassiveEffect;
class SkipQueueEffect;
class SkipTurnEffect;
class SplashDamageEffect;
class StatEffect;
class TriggerablePassiveEffect;
} // namespace Game::Core::Passives

using Game::Core::Passives::AppliedPassive;
using Game::Core::Passives::AppliedTriggerablePassive;
using Game::Core::Passives::BloodlustEffect;
using Game::Core::Passives::ChangeHealthEffect;
using Game::Core::Passives::EBattlePhase;
using Game::Core::Passives::EStat;
using Game::Core::Passives::PassiveEffect;
using Game::Core::Passives::SkipQueueEffect;
using Game::Core::Passives::SkipTurnEffect;
using Game::Core::Passives::SplashDamageEffect;
using Game::Core::Passives::StatEffect;
using Game::Core::Passives::TriggerablePassiveEffect;

namespace Game::World {
class ABattleEventData;
class BattleEventBase;
class BattleIndexDistributionCollection;
// The order of these declarations is free, because none depends on another. Definitions are
// stricter: a struct held by value has to be defined before its holder.
struct BattleIndexStatDistribution;
struct BattleIndexStatDistributionList;
class Chapter;
class ChapterCollection;
class ChapterFogSettings;
class DialogEvent;
class DialogEventData;
enum class DialogSource;
struct DialogStep;
enum class EEliteChance;
class EmptyEvent;
class EmptyEventData;
class FreeRewardEvent;
struct IndexedMapEvent;
class MapData;
class MapEventData;
class RewardEventData;
class ScriptableMapEvent;
class ScriptedBattleEvent;
class ScriptedBattleEventData;
class SequencedBattleEvent;
class SequencedBattleEventData;
class SmartBattleEvent;
class SmartBattleEventData;
struct StatDistribution;
class StatDistributionProfile;
class VillageEvent;
enum class VillageEventChoice;
class VillageEventData;
} // namespace Game::World

using Game::World::ABattleEventData;
using Game::World::BattleEventBase;
using Game::World::BattleIndexDistributionCollection;
using Game::World::BattleIndexStatDistribution;
using Game::World::BattleIndexStatDistributionList;
using Game::World::Chapter;
using Game::World::ChapterCollection;
using Game::World::ChapterFogSettings;
using Game::World::DialogEvent;
using Game::World::DialogEventData;
using Game::World::DialogSource;
using Game::World::DialogStep;
using Game::World::EEliteChance;
using Game::World::EmptyEvent;
using Game::World::EmptyEventData;
using Game::World::FreeRewardEvent;
using Game::World::IndexedMapEvent;
using Game::World::MapData;
using Game::World::MapEventData;
using Game::World::RewardEventData;
using Game::World::ScriptableMapEvent;
using Game::World::ScriptedBattleEvent;
using Game::World::ScriptedBattleEventData;
using Game::World::SequencedBattleEvent;
using Game::World::SequencedBattleEventData;
using Game::World::SmartBattleEvent;
using Game::World::SmartBattleEventData;
using Game::World::StatDistribution;
using Game::World::StatDistributionProfile;
using Game::World::VillageEvent;
using Game::World::VillageEventChoice;
using Game::World::VillageEventData;

namespace Meta {
// Inside namespace UI, a plain Meta:: can mean UI::Meta, which is declared further down, so
// Meta::MetaDraggableDie is then not found there. Use the short name or start with ::Meta.
class MetaDraggableDie;
} // namespace Meta

using Meta::MetaDraggableDie;

namespace UI::Core::Abilities {
// UI::Core and Game::Core are separate. Inside namespace UI, Core:: means UI::Core, so types of
// the other one are reached there by their short names or with Game::Core in full.
enum class AbilityAlignment;
class AbilityResult;
class AbilityUI;
class AbilityWidgetPool;
class CompositeAbilityResult;
class DiceUI;
class OverallAbilityResult;
class PowerAbilityResult;
} // namespace UI::Core::Abilities

using UI::Core::Abilities::AbilityAlignment;
using UI::Core::Abilities::AbilityResult;
using UI::Core::Abilities::AbilityUI;
using UI::Core::Abilities::AbilityWidgetPool;
using UI::Core::Abilities::CompositeAbilityResult;
using UI::Core::Abilities::DiceUI;
using UI::Core::Abilities::OverallAbilityResult;
using UI::Core::Abilities::PowerAbilityResult;

namespace UI::Forms {
class DialogPiece;
enum class ETutorialStep;
enum class RelativePlacement;
class TutorialState;
} // namespace UI::Forms

using UI::Forms::DialogPiece;
using UI::Forms::ETutorialStep;
using UI::Forms::RelativePlacement;
using UI::Forms::TutorialState;

namespace UI::Meta {
class ScriptableMetaGuide;
class UIBuildingAction;
// Deriving from this needs the definition, so a header that declares a derived class has to
// include that and cannot rely on this line.
class UIBuildingFormBase;
} // namespace UI::Meta

using UI::Meta::ScriptableMetaGuide;
using UI::Meta::UIBuildingAction;
using UI::Meta::UIBuildingFormBase;
