/*
 * Checks what a turn's result is worth and what it does to the characters, without playing a
 * battle. Roll gives the hero two dice with scripted values and further abilities, and builds an
 * OverallAbilityResult from them. The tests then read its damage and effects, change it through
 * spell signals while it is open, or apply it to an enemy. The rest send turn signals or call
 * character methods directly to test passive effects, names and regeneration. Many expected
 * numbers depend on the order of the scripted rolls, which are used up one after another.
 */
#include "battle/rules/abilities/Abilities.h"
#include "battle/rules/abilities/CompositeAbility.h"
#include "battle/rules/abilities/OverallAbilityResult.h"
#include "foundation/data/hero/Spells.h"
#include "foundation/data/progress/TutorialState.h"
#include "support/RulesTest.h"

namespace {

class TurnResultTest : public RulesTest {
public:
    // A turn of the hero with two dice, which fall as given, and then the other abilities.
    std::shared_ptr<OverallAbilityResult> Roll(const std::vector<int>& rolls,
                                               const std::vector<std::string>& others = {}) {
        std::vector<Ability*> abilities{&Load<Ability>("kit/two-dice")};
        for (const std::string& yaml : others) {
            abilities.push_back(&Asset<Ability>(yaml));
        }
        // The handler and the script both have to be set before the result is made, because it is
        // built from the hero as he is at that moment.
        Hero().AbilityHandler() = AbilityHandler(abilities);
        std::vector<ScriptedRoll> script;
        std::ranges::transform(rolls, std::back_inserter(script), [](int roll) { return ScriptedRoll{.roll = roll}; });
        // The script is passed by address, so it has to live in the fixture and not in this
        // function.
        Hero().RollScript().SetDiceRollScript(&scripts.emplace_back(std::move(script)));
        return std::make_shared<OverallAbilityResult>(Hero(), Bus());
    }

    // A deque, because adding to its end leaves the earlier scripts at their addresses, while a
    // growing vector would move them.
    std::deque<Game::Core::Dice::DiceScript> scripts;
};

TEST_F(TurnResultTest, AbilitiesAddUpInOrder) {
    const std::string add = "{type: AddAbility, amount: 2}";
    const std::string berserk = "{type: BerserkAbility, multiplier: 2}";
    const std::string critAdd = "{type: CritAddAbility, amount: 3}";
    const std::string onHit = "{type: ApplyEffectAbility, passiveEffect: kit/stun}";
    const std::string onCrit = "{type: ApplyEffectOnCritAbility, passiveEffect: kit/stun}";
    const std::string onLow = "{type: ApplyEffectOnLowRollAbility, multiplyPowerByAmount: true, passiveEffect: {type: "
                              "SkipTurnEffect, power: 3}}";
    // Order counts: 3 and 4 doubled and then raised by 2 make 16, but raised first they make 18.
    // The last value is what the final ability reports, not what it added: with 5 and 4 the damage
    // stays 9, though critAdd reports 3. The power 3 of onLow is reported as 6 for the rolls 2 and
    // 2, and as 3 for 5, 3 and 2.
    const struct {
        std::vector<int> rolls;
        std::vector<std::string> abilities;
        int damage;
        std::size_t effects;
        int lastValue;
    } cases[] = {
        {{3, 4}, {berserk, add}, 16, 0, 2},
        {{3, 4}, {add, berserk}, 18, 0, 2},
        {{9, 4}, {critAdd}, 13, 0, 3},
        {{5, 4}, {onCrit, onLow, critAdd}, 9, 0, 3},
        {{0, 6}, {onHit, onCrit, onLow, add}, 0, 2, 2},
        {{2, 2}, {onLow}, 4, 1, 6},
        {{5, 3}, {"{type: SplashDamageAbility}"}, 8, 0, 3},
        {{5, 3, 2}, {"{type: CompositeAbility, abilities: [kit/one-die]}", onLow}, 10, 1, 3},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::PrintToString(row.rolls));
        const auto turn = Roll(row.rolls, row.abilities);
        EXPECT_EQ(turn->Damage(), row.damage);
        EXPECT_EQ(turn->ApplyEffects.size(), row.effects);
        EXPECT_EQ(turn->Results().back()->Result(), row.lastValue);
    }
}

TEST_F(TurnResultTest, PowersRerollsAndCunningChangeTheOpenTurn) {
    auto& spell = Asset<ActiveSpellInventoryItemObject>(
        "{type: ActiveSpellInventoryItemObject, unlockBit: {}, cost: 2, ability: {type: AddAbility, amount: 10}}");
    auto& reroll = Asset<Ability>("{type: RerollAbility, rerollLimit: {initialValue: 1}}");
    // The two dice take 6 and 1, and the 3 stays in the script for the reroll.
    const auto turn = Roll({6, 1, 3});
    Bus().Fire(ApplySpellSignal{.Spell = &spell});
    // The die that shows 1 leaves the whole turn without damage, even with the spell's 10, but the
    // mana is still charged.
    EXPECT_EQ(turn->Damage(), 0);
    EXPECT_EQ(turn->ManaCost(), 2);

    // The locked 6 stays, so the reroll replaces only the 1 with the scripted 3. The damage
    // becomes 6 + 3 + 10 = 19, and the limit of one reroll is then used up.
    turn->DiceResults()[0]->SetLocked(true);
    EXPECT_TRUE(reroll.PreconditionsMet(*turn));
    Bus().Fire(ApplySpellSignal{.Ability = &reroll});
    EXPECT_EQ(turn->Damage(), 19);
    EXPECT_FALSE(reroll.PreconditionsMet(*turn));

    auto& unused = Asset<ActiveSpellInventoryItemObject>(
        "{type: ActiveSpellInventoryItemObject, unlockBit: {}, cost: 1, ability: {type: AddAbility, amount: 3}}");
    int removals = 0;
    owner.Listen(turn->OnAbilityRemoved, [&removals] { ++removals; });
    Bus().Fire(RemoveSpellSignal{.Spell = &unused});
    EXPECT_EQ(turn->Damage(), 19) << "a power that was never used has nothing to take back";
    EXPECT_EQ(removals, 0);

    // Taking the spell back leaves the dice as they are, 6 + 3 = 9, and returns its cost.
    Bus().Fire(RemoveSpellSignal{.Spell = &spell});
    EXPECT_EQ(turn->Damage(), 9);
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(turn->ManaCost(), 0);

    // The damage is read without running a frame, so the point has to be added before the task
    // first suspends.
    owner.Start(Asset<CunningAbility>("{type: CunningAbility, amountToAdd: 1}").ApplyCunning(turn, {}));
    EXPECT_EQ(turn->Damage(), 10);
}

TEST_F(TurnResultTest, AScriptCanLeaveATurnWithItsDiceAlone) {
    auto& dice = Load<CompositeAbility>("kit/two-dice");
    Hero().AbilityHandler() = AbilityHandler({&dice, &Asset<Ability>("{type: AddAbility, amount: 2}")});
    // The first roll switches the other abilities off, so only the dice remain, with 3 + 4 = 7.
    // The 5 is there to show later whether something has taken one roll too many.
    scripts.emplace_back(std::vector<ScriptedRoll>{{.roll = 3, .disableAbilities = true}, {.roll = 4}, {.roll = 5}});
    Hero().RollScript().SetDiceRollScript(&scripts.back());
    const auto turn = std::make_shared<OverallAbilityResult>(Hero(), Bus());
    EXPECT_EQ(turn->Results().size(), 1);
    EXPECT_EQ(turn->Damage(), 7);

    // Dice that are only shown, not rolled, are at their least and leave the script alone.
    const auto shown = dice.GetPreResult(*turn);
    ASSERT_EQ(shown->SubAbilityResults().size(), 2);
    for (const auto& die : shown->SubAbilityResults()) {
        EXPECT_EQ(die->Result(), 1);
    }
    // The dice took 3 and 4, so finding 5 here means that showing them used up nothing.
    EXPECT_EQ(Hero().RollScript().NextScriptedRoll()->roll, 5);
}

TEST_F(TurnResultTest, ArmourSoaksAHitAndAnArmourBreakCountsAtOnce) {
    const std::string armourBreak =
        "{type: ApplyEffectAbility, target: Enemy, passiveEffect: {type: StatEffect, stat: Armor, power: -9}}";
    // In the third row 12 damage meets 2 armour and 10 gets through. In the last, the break of 9
    // comes before the damage and takes the 5 armour down to nothing, not below: the hit does 4,
    // not 8. A turn with a 1 does no damage either, but that does not count as blocked.
    const struct {
        std::vector<int> rolls;
        std::vector<std::string> abilities;
        int armor;
        int difference;
        bool blocked;
    } cases[] = {{{2, 2}, {}, 5, 0, true},
                 {{1, 2}, {}, 0, 0, false},
                 {{6, 6}, {}, 2, -10, false},
                 {{2, 2}, {armourBreak}, 5, -4, false}};
    for (const auto& row : cases) {
        const auto enemy = MakeEnemy(fmt::format(
            "maxHealth: 20, armor: {}, effects: [{{type: StatEffect, stat: MaxHealth, power: 5}}]", row.armor));
        HealthChange change;
        owner.Listen(enemy->HealthHandler().onHealthChanged, [&change](const HealthChange& heard) { change = heard; });
        owner.Start(enemy->ApplyAbilities(Roll(row.rolls, row.abilities)));
        // Amount is the health after the change, and the effect raises the 20 to 25 before the
        // hit.
        EXPECT_EQ(change.Amount, 25 + row.difference);
        EXPECT_EQ(change.Blocked, row.blocked);
    }
}

TEST_F(TurnResultTest, PassivesTriggerAndExpireByTheirCounts) {
    // The text continues an effect that the test opens, so each row has to close the brace itself,
    // and may then add another effect to the list. With TurnStart and TurnEnd both counting, a
    // duration of 5 is used up as start, end, start, end, start, which allows three triggers.
    const struct {
        const char* effect;
        int triggers;
    } cases[] = {
        {"expiry: TurnEnd, duration: 2}", 2},     {"expiry: [TurnStart, TurnEnd], duration: 5}", 3},
        {"activationsToExpire: 1}", 2},           {"}, kit/stun", 4},
        {"applyWhenStunned: true}, kit/stun", 5},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.effect);
        // The armour of 9 must not soak the damage of 1, or no trigger would show in the health.
        const auto enemy = MakeEnemy(fmt::format(
            "maxHealth: 20, armor: 9, effects: [{{type: ChangeHealthEffect, activation: TurnStart, power: -1, {}]",
            row.effect));
        for (int turn = 0; turn < 5; ++turn) {
            // One round: the hero's attack ends, the enemy's turn opens, its effects get a second
            // to run, and its attack ends. Triggers and expiry hang on these signals, so their
            // order matters.
            Bus().Fire(AttackCompleteSignal{.Character = &Hero()});
            Bus().Fire(TurnTransitionEndedSignal{.Character = enemy.get()});
            RunFor(1);
            Bus().Fire(AttackCompleteSignal{.Character = enemy.get()});
        }
        EXPECT_EQ(enemy->HealthHandler().CurrentHealth(), 20 - row.triggers);
    }
}

TEST_F(TurnResultTest, AnEnemyTakesItsOwnEffectsWhenItAttacks) {
    const auto enemy = MakeEnemy("maxHealth: 5, abilities: [{type: ApplyEffectAbility, target: Self, passiveEffect: "
                                 "{type: StatEffect, stat: Armor, power: 2}}]");
    owner.Start(enemy->UseAbilityResult(std::make_shared<OverallAbilityResult>(*enemy, Bus()), {}));
    RunFor(2);
    EXPECT_EQ(enemy->Armor(), 2);
    // Self means the one who attacks, so nothing may reach the hero, who is the target of the
    // attack.
    EXPECT_EQ(Hero().Armor(), 0);
}

TEST_F(TurnResultTest, AnEliteIsCalledSo) {
    const auto enemy = MakeEnemy("maxHealth: 5");
    EXPECT_EQ(enemy->Name(), "Foe");
    enemy->SetIsElite(true);
    EXPECT_EQ(enemy->Name(), "Elite Foe");
    EXPECT_EQ(EnemyCharacter(nullptr).Name(), "") << "without data it has no name, and does not fail";
}

TEST_F(TurnResultTest, TheHeroRegeneratesOnlyAfterTheFirstVictory) {
    // The first turn has to leave the 18 alone. Only after the tutorial step is set may a turn
    // bring health to 20 and mana to 10.
    Hero().HealthHandler().SetHealth({.Difference = -2});
    Hero().ManaHandler().SetMana(9);
    owner.Start(Hero().StartTurn());
    EXPECT_EQ(Hero().HealthHandler().CurrentHealth(), 18);
    Project().Resolve<TutorialState>().Set(ETutorialStep::FirstVictory);
    owner.Start(Hero().StartTurn());
    EXPECT_EQ(Hero().HealthHandler().CurrentHealth(), 20);
    EXPECT_EQ(Hero().ManaHandler().CurrentMana(), 10);
}

} // namespace
