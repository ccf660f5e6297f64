#pragma once

#include "battle/rules/characters/AbstractCharacter.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/di/Container.h"
#include "foundation/GameTypes.h"

#include <memory>
#include <optional>
#include <string>

namespace Game::Core {

// One enemy of one battle, which attacks the hero by itself.
class EnemyCharacter : public AbstractCharacter {
public:
    using Factory = ::Factory<EnemyCharacter, ::EnemyData*>;

    explicit EnemyCharacter(::EnemyData* enemyData) : enemyData(enemyData) {}

    void Construct(Container& container) override;

    ::EnemyData* EnemyData() const { return enemyData; }
    ::LootTable* LootTable() const;
    bool IsElite() const { return isElite; }
    void SetIsElite(bool value) { isElite = value; }

    // What a generated battle gives it in place of its data's stats. The health is also filled up.
    void SetOverrideHealth(int value) { HealthHandler().ResetCurrentHealth(value); }
    void SetOverrideArmor(int value) { overrideArmor = value; }
    void SetOverrideWeaponStrength(int value) { overrideWeaponStrength = value; }

    std::string Name() const override;
    int Armor() const override;
    int WeaponStrength() const override;

    ::BattleCharacter& SpawnEnemy(Transform& parent);

    // The whole attack. A tap does not hurry it.
    Task<> UseAbilityResult(std::shared_ptr<OverallAbilityResult> result, CancellationToken skipToken) override;

protected:
    Task<> Die() override;
    Vec3 ShakeDirection() const override { return -Math::Right; }

private:
    ::EnemyData* enemyData;
    PlayerCharacter* playerCharacter = nullptr;
    bool isElite = false;
    std::optional<int> overrideArmor;
    std::optional<int> overrideWeaponStrength;
};

} // namespace Game::Core
