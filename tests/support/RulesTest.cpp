/*
 * Builds a small project by hand for tests of the battle and map rules: authored data as text, two
 * almost empty scenes and the bindings the rules resolve. The base constructors provide the engine
 * and an empty content store, then this one adds types, files and bindings, in that order, because
 * each step names things from the one before. Tests then make battles and enemies from short
 * snippets that refer to this data.
 */
#include "support/RulesTest.h"

#include "app/types/Types.h"
#include "battle/rules/TurnManager.h"
#include "battle/rules/bodies/PoolableEffects.h"
#include "battle/rules/characters/EnemyData.h"
#include "engine/di/Installer.h"
#include "foundation/data/inventory/ScriptableInventoryDataFetcher.h"
#include "foundation/data/progress/TutorialState.h"
#include "foundation/services/audio/AudioManager.h"
#include "foundation/signals/SignalInstallers.h"

namespace {

// Each top-level key becomes an asset under the file's name, so Gold is loaded as rules/Gold.
// ChapterIndex is also the hero index and the weapon index in the inventory below, so a test that
// changes it moves all three.
constexpr const char* Rules = R"(
store: {type: ScriptableInventoryDataFetcher, manageCollections: [{type: PlayerInventoryObjectCollection, inventoryItems: [rules/Gold, rules/Chapter]}]}
Gold: {type: PlayerInventoryCurrencyObject}
Experience: {type: PlayerInventoryItemObject}
Tutorial: {type: PlayerInventoryItemObject}
ChapterIndex: {type: PlayerInventoryItemObject}
Tower: {type: ScriptableBuilding, maxAmount: 1, progressCompletionTime: {}, buildingStages: [{}]}
Hero: {type: HeroInventoryItemObject, initialValue: 1, experience: rules/Experience, levels: [{maxHealthToAdd: 20}], fillerLevel: {maxHealthToAdd: 4}}
Sword: {type: WeaponInventoryItemObject, initialValue: 1, armory: rules/Tower, levels: [], fillerLevel: {weapon: kit/one-die}}
Chapter: {type: Chapter, initialValue: -1, events: [{mapEvent: {type: EmptyEvent}}, {mapEvent: {type: EmptyEvent}}]}
chapters: {type: ChapterCollection, chapterIndex: rules/ChapterIndex, chapters: [rules/Chapter]}
budgets:
  type: BattleIndexDistributionCollection
  statDistributionLists: [{statDistributions: [{health: 100, armor: 5, strength: -3}, {health: 12, healthDiff: 2}, {health: 12, healthDiff: 4, armor: 1}]}]
)";

// Both loot ranges have equal ends, so the payout does not depend on chance: a win gives 10 gold
// and 5 experience, a loss 1 gold and 1 experience.
constexpr const char* Kit = R"(
d6: {type: DiceAbility, minValue: 1, maxValue: 6, missTreshold: 1, lowTreshold: 2, critTreshold: 6}
one-die: {type: CompositeAbility, abilities: [kit/d6]}
two-dice: {type: CompositeAbility, abilities: [kit/d6, kit/d6]}
stun: {type: SkipTurnEffect, expiry: TurnEnd, duration: 1}
bloodlust: {type: BloodlustEffect, skipQueueEffect: {expiry: TurnEnd, duration: 1}}
ten-gold: {type: LootItem, amountRange: [10, 10], inventoryItemObject: rules/Gold}
one-gold: {type: LootItem, amountRange: [1, 1], inventoryItemObject: rules/Gold}
won: {type: LootTable, experience: 5, lootTableItems: [{lootItem: kit/ten-gold}]}
lost: {type: LootTable, experience: 1, lootTableItems: [{lootItem: kit/one-gold}]}
)";

constexpr const char* Inventory = R"(
{armorItem: {}, weaponStrengthItem: {}, manaItem: {initialValue: 3, maxAmount: 10}, passiveCollection: {}, spellCollection: {},
 heroCollection: {inventoryItems: [rules/Hero]}, heroIndex: rules/ChapterIndex,
 weaponCollection: {inventoryItems: [rules/Sword]}, weaponIndex: rules/ChapterIndex, mageTower: rules/Tower,
 manaPerTurn: {initialValue: 2}, manaPerBattle: {}, healthPerTurn: {initialValue: 5}, healthPerBattle: {}}
)";

// Switches its object off after a while, as an effect's particles would.
class Fading : public Component {
    // Runs each time the object is switched on, so an effect taken from its pool again fades
    // again. After 0.7 seconds, about 42 frames, the object switches itself off.
    void OnEnable() override { StartRoutine(Fade()); }

    Routine Fade() {
        co_await Delay(0.7F);
        Object().SetActive(false);
    }
};

// Named by the World scene's file, so the turn manager is bound in that scene's container and not
// in the project's.
class ArenaInstaller : public Installer {
    void InstallBindings(Container& container) override {
        DI::Signals::CoreSignalInstaller().InstallBindings(container);
        container.Bind<TurnManager>();
    }
};

template <class Effect>
void BindPool(const std::string& id) {
    // Doubled braces print as single ones, so the template reads as the effect's type name and
    // Fading, each with no fields. The file must be added before the next line loads it, and
    // Fading must already be a known type.
    EngineTest::AddFile("templates/" + id + ".yaml", fmt::format("{{{}: {{}}, Fading: {{}}}}", TypeName<Effect>()));
    EngineTest::Project().Bind<MemoryPool<Effect>>(id, Template<Effect>(&Content::Get().LoadTemplate(id)), 1);
}

} // namespace

BareContentTest::BareContentTest() {
    // Replaces the content set by the base constructor with one that has no folders. Files and
    // types added before this point would go to the old one, so tests add theirs afterwards.
    Engine::Provide(std::make_shared<Content>(std::vector<std::filesystem::path>(), AllTypes()));
}

RulesTest::RulesTest() {
    // Comes before the files below, which name both types.
    AddTypes<Fading, ArenaInstaller>();
    AddFile("data/rules.yaml", Rules);
    AddFile("data/kit.yaml", Kit);
    AddFile("templates/body.yaml", "{BattleCharacter: {bounds: .}, CharacterBounds: {top: ., bottom: .}}");
    AddFile("scenes/World.yaml", "{installers: [{type: ArenaInstaller}], objects: []}");
    AddFile("scenes/Meta.yaml", "{objects: []}");
    AddFile("inventory.yaml", Inventory);
    const FieldContext context{.assetId = "inventory"};
    // The inventory is read straight into a member instead of being loaded as an asset. Its fields
    // refer to rules/ ids, so the rules file has to be in place by now.
    ReadField(FieldSource{*Content::Get().ReadFile("inventory.yaml"), context}, inventory);

    Load<ScriptableInventoryDataFetcher>("rules/store").InitializeDataFetcher();
    Container& project = Project();
    project.Bind<SignalBus>().PerScope();
    DI::Signals::ProjectSignalInstaller().InstallBindings(project);
    project.Bind<AudioManager>();
    project.Bind<Audio::AudioObject::Pool>("Audio Pool", Template<Audio::AudioObject>(), 0);
    // The same item is passed for both arguments, so the two share one amount.
    project.Bind<TutorialState>(&Load("rules/Tutorial"), &Load("rules/Tutorial"));
    project.BindInstance(inventory);
    project.BindInstance(Load<ChapterCollection>("rules/chapters"));
    project.BindInstance(Load<BattleIndexDistributionCollection>("rules/budgets"));
    project.Bind<PlayerCharacter>().Eager();
    project.Bind<EnemyCharacter::Factory>();
    project.Bind<MapEventData::Factory>();
    project.Bind<MapFetcher>().Eager();
    BindPool<PoolableHitEffect>("hit");
    BindPool<PoolableDeathEffect>("death");
    // Called once every binding is in place, the two effect pools included.
    project.Build();
}

std::string RulesTest::BattleYaml(const std::string& type, const std::string& fields) {
    // The type is a prefix, so "Boss" would give BossBattleEvent. The caller's fields go in last,
    // and empty fields leave only a trailing comma, which YAML allows.
    return fmt::format("{{type: {}BattleEvent, winningLootTable: kit/won, losingLootTable: kit/lost, {}}}", type,
                       fields);
}

std::shared_ptr<EnemyCharacter> RulesTest::MakeEnemy(const std::string& fields) {
    // Each call writes a new numbered asset, so two enemies made from the same fields still have
    // separate data. The fields are added inside the braces and must be written as YAML pairs.
    return Project().Resolve<EnemyCharacter::Factory>().Create(
        &Asset<EnemyData>("{type: EnemyData, name: Foe, characterTemplate: body, " + fields + "}"));
}
