/*
 * Adds to the shared combatant what is particular to an enemy: its data, an elite flag and
 * optional stats that stand in for the data's. The constructor only stores the data. Health, mana,
 * passives and abilities are set in Construct, so the data and a health override must be in place
 * before it, and the attack can run only after it.
 */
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
    void SetEnemyData(::EnemyData& value) { enemyData = &value; }
    ::LootTable* LootTable() const;
    bool IsElite() const { return isElite; }
    // Read when the name is asked for and when the body is spawned, so a later change does not
    // swap a body that already stands.
    void SetIsElite(bool value) { isElite = value; }

    // What a generated battle gives it in place of its data's stats.
    std::optional<int> OverrideHealth() const { return overrideHealth; }
    void SetOverrideHealth(std::optional<int> value) { overrideHealth = value; }
    std::optional<int> OverrideArmor() const { return overrideArmor; }
    void SetOverrideArmor(std::optional<int> value) { overrideArmor = value; }
    std::optional<int> OverrideWeaponStrength() const { return overrideWeaponStrength; }
    // Armour and weapon strength are worked out on each call, so these overrides also take effect
    // after Construct. An empty value goes back to the data.
    void SetOverrideWeaponStrength(std::optional<int> value) { overrideWeaponStrength = value; }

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
    std::optional<int> overrideHealth;
    std::optional<int> overrideArmor;
    std::optional<int> overrideWeaponStrength;
};

} // namespace Game::Core
