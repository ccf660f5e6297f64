/*
 * Makes at most one move of the hero's turn, judged from the dice, powers and enemies as they are
 * now. PlayBattleMove builds a Turn from the attacks that have active controls, and does nothing
 * if there are none. Play then offers the move to a reroll, a power and an attack, in that order,
 * and stops at the first that claims it. A Turn is dropped after its move, so the next call starts
 * from the new state.
 */
#include "playtest/bot/BattleTactics.h"

#include "battle/presentation/attack/EnemyAttackUI.h"
#include "battle/presentation/dice/DiceUI.h"
#include "battle/presentation/pages/RerollButton.h"
#include "battle/presentation/pages/UICoreSpellButton.h"
#include "battle/rules/abilities/OverallAbilityResult.h"
#include "battle/rules/characters/EnemyCharacter.h"
#include "battle/rules/characters/PlayerCharacter.h"
#include "foundation/data/hero/PlayerInventory.h"
#include "foundation/data/hero/Spells.h"
#include "playtest/bot/Hands.h"
#include "world/events/ABattleEventData.h"
#include "world/map/MapFetcher.h"

using namespace Hands;
using namespace UI::Core::Character;

namespace {

// A die that shows less is more likely to gain than to lose by a reroll.
constexpr int WorthKeeping = 4;

template <class T>
bool Is(const Ability* ability) {
    // True for types derived from T as well, and false for null.
    return dynamic_cast<const T*>(ability) != nullptr;
}

class Turn {
public:
    // Needs at least one attack, which PlayBattleMove checks. The parameter has been moved from by
    // the time the roll is read, hence the explicit member.
    Turn(Playtest& game, std::vector<EnemyAttackUI*> attacks)
        : game(game), attacks(std::move(attacks)), roll(this->attacks.front()->PlayerAttack()) {
        // The cast is to a reference, so it throws if the current event is not a battle.
        for (const auto& enemy : dynamic_cast<ABattleEventData&>(*Read<MapFetcher>().CurrentEvent()).Enemies()) {
            if (enemy->HealthHandler().IsAlive()) {
                enemies.push_back(enemy.get());
            }
        }
    }

    void Play() { Reroll() || UsePower() || Attack(); }

private:
    // How many blows like this one an enemy can take; at most 1 if this one fells it.
    float BlowsToFell(const EnemyCharacter* enemy) const {
        // With damage 7 and armour 2, a blow takes 5: health 10 needs 2 blows, health 4 needs 0.8.
        // The floor of 0.1 keeps the divisor above zero when armour swallows the blow; health 10
        // then counts as 100 blows.
        return static_cast<float>(enemy->HealthHandler().CurrentHealth()) /
               std::max(static_cast<float>(roll->Damage() - enemy->Armor()), 0.1F);
    }

    bool FellsEveryone() const {
        return std::ranges::all_of(enemies, [this](const auto* enemy) { return BlowsToFell(enemy) <= 1; });
    }

    bool MayAttack() const { return attacks.front()->AttackButton()->Interactable(); }

    bool Reroll() {
        const auto& dice = roll->DiceResults();
        const bool hasPoorDie = std::ranges::any_of(dice, [](const auto& die) { return die->Result() < WorthKeeping; });
        // Poor dice are left alone when the blow already fells everyone and can be struck now.
        if (roll->Rerolls() >= Read<PlayerInventory>().RerollLimit() || !hasPoorDie ||
            (FellsEveryone() && MayAttack())) {
            return false;
        }
        for (const auto& die : dice) {
            // One lock is put right per call. With 5, 2 and 6 all unlocked, two calls lock the 5
            // and the 6, and the third gets to the reroll button.
            if (die->Locked() != (die->Result() >= WorthKeeping)) {
                Press(game, die->DiceUI()->DiceButton().Get());
                return true;
            }
        }
        for (const RerollButton* button : OwnersOfControls<RerollButton>()) {
            Press(game, button->Button().Get());
        }
        // Claimed even if no button took the tap, so that Play does not spend a power or attack
        // while a reroll is still wanted.
        return true;
    }

    bool UsePower() {
        std::vector<UICoreSpellButton*> powers = OwnersOfControls<UICoreSpellButton>();
        const auto spellOf = [](const UICoreSpellButton* power) {
            return dynamic_cast<ActiveSpellInventoryItemObject*>(power->Spell());
        };
        // The null test has to come first here, and it lets the code below use each remaining
        // spell unchecked.
        std::erase_if(powers, [&](const auto* power) {
            return spellOf(power) == nullptr || power->OnCooldown() || power->GetToggle()->IsOn();
        });
        // The dearest power that suits the moment is used, or saved up for.
        std::ranges::sort(powers, std::greater(), [&](const auto* power) { return spellOf(power)->Cost(); });
        for (const UICoreSpellButton* power : powers) {
            if (Suits(spellOf(power)->Ability())) {
                if (power->CanAfford()) {
                    Press(game, power->GetToggle());
                }
                // False while the mana is short: cheaper powers are not tried, and Play goes on to
                // the attack.
                return power->CanAfford();
            }
        }
        return false;
    }

    bool Suits(const Ability* ability) const {
        if (Is<CleaveAbility>(ability)) {
            return enemies.size() > 1;
        }
        // While there are several enemies, mana goes further in a cleave.
        return !FellsEveryone() && (enemies.size() == 1 || Is<BerserkAbility>(ability));
    }

    bool Attack() {
        // Of those that this blow fells, the toughest; else the one nearest to falling.
        const auto cost = [this](const EnemyAttackUI* attack) {
            const float blows = attack->Character() != nullptr ? BlowsToFell(attack->Character()) : 0;
            // The sign puts every enemy that falls ahead of those that survive. Among 0.3, 0.9, 2
            // and 5 blows the costs are -0.3, -0.9, 2 and 5, so 0.9 is chosen; without the first
            // two it would be 2.
            return blows <= 1 ? -blows : blows;
        };
        return Press(game, std::ranges::min(attacks, {}, cost)->AttackButton());
    }

    Playtest& game;
    std::vector<EnemyAttackUI*> attacks;
    // Initialised from the attacks, so it must stay declared after them.
    std::shared_ptr<OverallAbilityResult> roll;
    std::vector<EnemyCharacter*> enemies;
};

} // namespace

void PlayBattleMove(Playtest& game) {
    if (std::vector<EnemyAttackUI*> attacks = OwnersOfControls<EnemyAttackUI>(); !attacks.empty()) {
        Turn(game, std::move(attacks)).Play();
    }
}
