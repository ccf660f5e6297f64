/*
 * Supplies the line-ups for the three kinds of battle. A scripted battle creates its authored
 * enemies, a sequenced one borrows them from its current wave, and a smart one draws them to fit a
 * budget. The base class caches each result, so the random draws in GetEnemies happen once per
 * line-up and not on each call to Enemies().
 */
#include "world/events/BattleEventData.h"

#include "battle/rules/characters/EnemyCharacter.h"
#include "battle/rules/characters/EnemyData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "world/events/BattleEvents.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Game::World {

namespace {

// Draws a number for every item, whether it is acceptable or not, and takes the acceptable one with the lowest.
template <class T, class Test>
T* DrawFirst(const std::vector<T*>& items, Test isAcceptable) {
    T* first = nullptr;
    float lowest = 0;
    for (T* item : items) {
        // Drawing before the test makes the count of random numbers depend only on the length of
        // the list, so a change in what is acceptable does not shift later draws. With 0.7, 0.2
        // and 0.5, and the second item unacceptable, the third is taken.
        const float number = Random::Game().Value();
        if (isAcceptable(*item) && (first == nullptr || number < lowest)) {
            first = item;
            lowest = number;
        }
    }
    return first;
}

int Portion(float share, int budget) {
    return Math::RoundToInt(share * static_cast<float>(budget));
}

int Multiplied(int value, float multiplier) {
    // Rounds down where Portion rounds to the nearest: 13 times 1.5 gives 19. Floor also takes
    // negative values down, so -3 times 1.5 gives -5.
    return static_cast<int>(std::floor(static_cast<float>(value) * multiplier));
}

} // namespace

LineUp ScriptedBattleEventData::GetEnemies() {
    LineUp lineUp;
    for (EnemyData* data : scripted.Enemies()) {
        lineUp.emplace_back(enemyCharacterFactory->Create(data))->SetIsElite(IsElite());
    }
    return lineUp;
}

SequencedBattleEventData::SequencedBattleEventData(const MapEventData::Factory& factory, SequencedBattleEvent& mapEvent,
                                                   Vec2Int battleIndex)
    : ABattleEventData(mapEvent) {
    for (BattleEventBase* wave : mapEvent.BattleEvents()) {
        // Count() is the number of waves kept so far, and so the number of this one. An event that
        // yields no battle is left out, and the next wave takes its number.
        if (auto battle =
                std::dynamic_pointer_cast<ABattleEventData>(factory.Create(*wave, {battleIndex.x, Count()}))) {
            battleEventData.push_back(std::move(battle));
        }
    }
}

void SequencedBattleEventData::Reset() {
    ABattleEventData::Reset();
    index = 0;
}

void SequencedBattleEventData::SetIndex(int value) {
    index = value;
    // The cached line-up belongs to the wave before, so it is dropped and the next Enemies() asks
    // the new wave. The old wave keeps its own cache, which lets AllEnemies return the very
    // enemies that were fought.
    ForgetLineUp();
}

ABattleEventData* SequencedBattleEventData::CurrentEvent() const {
    // With three waves an index of 3 gives the last one. The test for empty must come first, as
    // clamp needs an upper limit that is not below the lower.
    return battleEventData.empty() ? nullptr : battleEventData[std::clamp(index, 0, Count() - 1)].get();
}

LineUp SequencedBattleEventData::AllEnemies() {
    LineUp all;
    for (const auto& wave : battleEventData) {
        std::ranges::copy(wave->Enemies(), std::back_inserter(all));
    }
    return all;
}

LineUp SequencedBattleEventData::GetEnemies() {
    return CurrentEvent() != nullptr ? CurrentEvent()->Enemies() : LineUp();
}

LineUp SmartBattleEventData::GetEnemies() {
    const BattleIndexStatDistribution& row = battleIndexStatDistribution;
    const Stats budget{row.Health(), row.Armor(), row.Strength()};
    Log::Info("Health was {0}", budget.health);

    const auto* profile = DrawFirst(smart->EligibleProfiles(IsElite()), [](const auto&) { return true; });
    // SetElite can narrow the choice at run time, whereas validation narrows it only for an elite
    // chance of Always.
    if (profile == nullptr) {
        throw std::runtime_error("No profile is eligible for " + smart->AssetName());
    }

    LineUp lineUp;
    float share = 0;
    for (const StatDistribution& slot : profile->SortedSlots()) {
        // A share that no enemy fits goes to the next slot.
        share += slot.StatPercentage;
        // With 100 health and shares of 0.2, 0.3 and 0.5, a first slot that nobody fits at 20
        // leaves the second with 50. Once an enemy is found the share starts again from zero, and
        // what is left after the last slot is not spent.
        const float health = share * static_cast<float>(budget.health);
        const auto fits = [health](const EnemyData& data) { return static_cast<float>(data.MaxHealth()) <= health; };
        if (EnemyData* data = DrawFirst(smart->EnemyCollection()->EnemyData(), fits)) {
            lineUp.push_back(MakeEnemy(*data, budget, share, slot.elite));
            share = 0;
        }
    }
    return lineUp;
}

std::shared_ptr<EnemyCharacter> SmartBattleEventData::MakeEnemy(EnemyData& data, const Stats& budget, float share,
                                                                bool eliteSlot) const {
    // Health comes from the budget alone, while armour and strength are added to the enemy's own.
    // Half of a budget of 100, -6 and 4, for an enemy with armour 2 and strength 3, gives 50, 0
    // and 5.
    Stats stats{.health = Portion(share, budget.health),
                .armor = std::max(0, data.Armor() + Portion(share, budget.armor)),
                .strength = data.WeaponStrength() + Portion(share, budget.strength)};
    // A boss battle strengthens its elite slots too, but below the enemy is marked as elite only
    // if the battle is.
    if (eliteSlot && (IsElite() || IsBoss())) {
        const EnemyStatTemplate& growth = *smart->StatTemplate();
        stats = {.health = Multiplied(stats.health, growth.EliteHealthMultiplier()),
                 .armor = Multiplied(stats.armor, growth.EliteArmorMultiplier()),
                 .strength = Multiplied(stats.strength, growth.EliteWeaponStrengthMultiplier())};
    }

    auto enemy = enemyCharacterFactory->Create(&data);
    enemy->SetIsElite(eliteSlot && IsElite());
    enemy->SetOverrideHealth(stats.health);
    enemy->HealthHandler().ResetCurrentHealth(stats.health);
    enemy->SetOverrideArmor(stats.armor);
    enemy->SetOverrideWeaponStrength(stats.strength);
    Log::Info("Assigned {0} to {1}", stats.health, data.Name());
    return enemy;
}

} // namespace Game::World
