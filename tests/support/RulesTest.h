#pragma once

#include "battle/rules/characters/PlayerCharacter.h"
#include "foundation/data/hero/PlayerInventory.h"
#include "foundation/data/inventory/PlayerInventoryItemObject.h"
#include "support/EngineTest.h"
#include "world/events/BattleEventData.h"
#include "world/map/MapFetcher.h"

// An engine that sees none of the game's content, so that no change of balance moves a test.
class BareContentTest : public EngineTest {
public:
    BareContentTest();

    template <class T = PlayerInventoryItemObject>
    static T& Load(const std::string& id) {
        return Content::Get().Load<T>(id);
    }
};

// The project's rules on a small set of data, rules/... and kit/..., with a world and a village that show nothing.
// The hero has 20 health and one die, which misses on a 1.
class RulesTest : public BareContentTest {
public:
    RulesTest();

    static PlayerCharacter& Hero() { return Project().Resolve<PlayerCharacter>(); }
    static MapFetcher& Map() { return Project().Resolve<MapFetcher>(); }
    static SignalBus& Bus() { return Project().Resolve<SignalBus>(); }

    // The authored form of a battle of this type, given its own fields.
    static std::string BattleYaml(const std::string& type, const std::string& fields);

    template <class T = ABattleEventData>
    std::shared_ptr<T> MakeEvent(const std::string& yaml) {
        return std::dynamic_pointer_cast<T>(
            Project().Resolve<MapEventData::Factory>().Create(Asset<ScriptableMapEvent>(yaml), {0, 0}));
    }

    std::shared_ptr<EnemyCharacter> MakeEnemy(const std::string& fields);

private:
    PlayerInventory inventory;
};
