/*
 * Reads the authored battles from their fields and checks that each can field enemies. OnValidate
 * covers what an asset can tell by itself, while ValidateAt needs the battle index, because a
 * smart battle depends on the stat row for that difficulty and wave. LongestLineUp gives an upper
 * limit for the enemies present at once. A sequenced battle answers the last two by asking its
 * waves.
 */
#include "world/events/BattleEvents.h"

#include "battle/rules/abilities/RollScript.h"
#include "battle/rules/characters/EnemyData.h"
#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "foundation/data/loot/LootTable.h"
#include "world/events/StatDistributions.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace Game::World {

namespace {

// Such a wave is a fault, and is not looked into: it may lead back to the battle that holds it.
bool HasWaves(const BattleEventBase* wave) {
    return dynamic_cast<const SequencedBattleEvent*>(wave) != nullptr;
}

} // namespace

void BattleEventBase::Describe(Fields& fields) {
    ScriptableMapEvent::Describe(fields);
    fields.Optional("playerDiceScript", playerDiceScript);
    fields.Required("winningLootTable", winningLootTable);
    fields.Required("losingLootTable", losingLootTable);
    fields.Optional("eliteChance", eliteChance);
    fields.Optional("boss", boss);
}

void ScriptedBattleEvent::Describe(Fields& fields) {
    BattleEventBase::Describe(fields);
    fields.Required("enemies", enemies);
}

void SequencedBattleEvent::Describe(Fields& fields) {
    BattleEventBase::Describe(fields);
    fields.Required("battleEvents", battleEvents);
}

void SmartBattleEvent::Describe(Fields& fields) {
    BattleEventBase::Describe(fields);
    fields.Required("enemyCollection", enemyCollection);
    fields.Required("statTemplate", statTemplate);
    fields.Required("statDistributionProfiles", statDistributionProfiles);
}

void ScriptedBattleEvent::OnValidate(Validation& validation) {
    validation.Check(!enemies.empty(), "the line-up is empty");
}

void SequencedBattleEvent::OnValidate(Validation& validation) {
    validation.Check(!battleEvents.empty(), "there are no waves, so the line-up is empty");
    for (const BattleEventBase* wave : battleEvents) {
        // The other methods here pass over such a wave, so this check is where it gets reported.
        validation.Check(!HasWaves(wave), "a wave cannot have waves of its own");
    }
}

void SequencedBattleEvent::ValidateAt(const Validation& validation, Vec2Int battleIndex) const {
    for (int wave = 0; wave < std::ssize(battleEvents); ++wave) {
        if (!HasWaves(battleEvents[wave])) {
            // The difficulty is passed on and the wave's position replaces y, so {3, 0} with two
            // waves checks {3, 0} and {3, 1}. This matches the numbering that
            // SequencedBattleEventData uses when it creates its waves.
            battleEvents[wave]->ValidateAt(validation, {battleIndex.x, wave});
        }
    }
}

int SequencedBattleEvent::LongestLineUp() const {
    int longest = 0;
    for (const BattleEventBase* wave : battleEvents) {
        // Waves are fought one at a time, so the largest counts and not the sum: 3, 5 and 2 give
        // 5.
        longest = std::max(longest, HasWaves(wave) ? 0 : wave->LongestLineUp());
    }
    return longest;
}

void SmartBattleEvent::OnValidate(Validation& validation) {
    // An elite chance of Always leaves only elite profiles, so a list that is not empty can still
    // fail.
    validation.Check(!AuthoredProfiles().empty(), "no profile is eligible");
}

void SmartBattleEvent::ValidateAt(const Validation& validation, Vec2Int battleIndex) const {
    const std::string place = fmt::format("{} at difficulty {}, wave {}", AssetName(), battleIndex.x, battleIndex.y);
    for (const auto* table : Content::Get().LoadAll<BattleIndexDistributionCollection>()) {
        // The row is read just below, so a table without it must be skipped once the failure is
        // noted.
        if (!validation.Check(table->Has(battleIndex), place + " has no stat row")) {
            continue;
        }
        // Unspent shares pile up, so a line-up is empty only if nobody fits the whole of the budget.
        const BattleIndexStatDistribution& row = (*table)[battleIndex.x][battleIndex.y];
        for (const StatDistributionProfile* profile : AuthoredProfiles()) {
            // This is the poorest case: a total share of 1 with health 100 and healthDiff 20
            // leaves 80, so somebody in the collection must have a maximum health of 80 or less.
            // Each profile has to pass, as any of them may be drawn.
            const float leastBudget = profile->TotalShare() * static_cast<float>(row.health - row.healthDiff);
            const auto fits = [leastBudget](const EnemyData* enemy) {
                return static_cast<float>(enemy->MaxHealth()) <= leastBudget;
            };
            validation.Check(std::ranges::any_of(enemyCollection->EnemyData(), fits),
                             place + " can have an empty line-up");
        }
    }
}

int SmartBattleEvent::LongestLineUp() const {
    std::size_t longest = 0;
    for (const StatDistributionProfile* profile : AuthoredProfiles()) {
        // A slot yields at most one enemy, so the number of slots is the limit, even though slots
        // that nobody fits make the real line-up shorter.
        longest = std::max(longest, profile->StatDistribution().size());
    }
    return static_cast<int>(longest);
}

std::vector<StatDistributionProfile*> SmartBattleEvent::EligibleProfiles(bool elite) const {
    std::vector<StatDistributionProfile*> profiles = statDistributionProfiles;
    // An ordinary battle keeps the elite profiles as well. The filter works on a copy, so the
    // authored list stays whole for the next call.
    std::erase_if(profiles, [elite](const auto* profile) { return elite && !profile->Elite(); });
    return profiles;
}

} // namespace Game::World
