#pragma once

// The types that the game's folders hand to one another, declared ahead so that headers need only point downwards.
// Their names are unique, and may be used without their namespace.

class AnimationClip;
class Material;
struct Sprite;
class Transform;

namespace Audio {
class AudioManager;
class AudioReference;
} // namespace Audio

using Audio::AudioManager;
using Audio::AudioReference;

namespace Data {
enum class AudioPlayback;
class BuildingAnimations;
class BuildingStage;
enum class CharacterType;
class DialogCharacter;
class DiceFaces;
enum class DiceType;
struct InitialDie;
class LootItem;
class LootTable;
class LootTableCollection;
struct LootTableItem;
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

using Data::AudioPlayback;
using Data::BuildingAnimations;
using Data::BuildingStage;
using Data::CharacterType;
using Data::DialogCharacter;
using Data::DiceFaces;
using Data::DiceType;
using Data::InitialDie;
using Data::LootItem;
using Data::LootTable;
using Data::LootTableCollection;
using Data::LootTableItem;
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
class ActiveSpellInventoryItemObject;
class BuildingInventoryObjectCollection;
enum class EDataFetcherType;
enum class EScope;
class HeroInventoryItemObject;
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
struct Route;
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
using Data::Inventory::Route;
using Data::Inventory::ScriptableInventoryDataFetcher;
using Data::Inventory::SpellInventoryItemObjectBase;
using Data::Inventory::SpellInventoryObjectCollection;
using Data::Inventory::WeaponInventoryItemObject;
using Data::Inventory::WeaponLevelData;

namespace Game::Core {
class AbstractCharacter;
} // namespace Game::Core

using Game::Core::AbstractCharacter;

namespace Game::Core::Abilities {
class Ability;
class CompositeAbility;
} // namespace Game::Core::Abilities

using Game::Core::Abilities::Ability;
using Game::Core::Abilities::CompositeAbility;

namespace Game::Core::Dice {
struct ScriptedRoll;
} // namespace Game::Core::Dice

using Game::Core::Dice::ScriptedRoll;

namespace Game::Core::Passives {
enum class EBattlePhase;
class PassiveEffect;
} // namespace Game::Core::Passives

using Game::Core::Passives::EBattlePhase;
using Game::Core::Passives::PassiveEffect;

namespace Game::World {
class MapEventData;
enum class VillageEventChoice;
class VillageEventData;
} // namespace Game::World

using Game::World::MapEventData;
using Game::World::VillageEventChoice;
using Game::World::VillageEventData;

namespace Meta {
class MetaDraggableDie;
} // namespace Meta

using Meta::MetaDraggableDie;

namespace UI::Core::Abilities {
enum class AbilityAlignment;
class AbilityUI;
class DiceUI;
class OverallAbilityResult;
class PowerAbilityResult;
} // namespace UI::Core::Abilities

using UI::Core::Abilities::AbilityAlignment;
using UI::Core::Abilities::AbilityUI;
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
class UIBuildingFormBase;
} // namespace UI::Meta

using UI::Meta::ScriptableMetaGuide;
using UI::Meta::UIBuildingAction;
using UI::Meta::UIBuildingFormBase;
