#include "battle/BattleStandIn.h"
#include "battle/rules/abilities/Abilities.h"
#include "battle/rules/abilities/OverallAbilityResult.h"
#include "foundation/data/hero/Spells.h"
#include "support/RulesTest.h"

namespace {

std::string Foe(char initial, int health, int damage, const std::string& effects = "") {
    return fmt::format("{{name: {}, maxHealth: {}, characterTemplate: body, abilities: [{{type: AddAbility, amount: "
                       "{}}}], effects: [{}]}}",
                       initial, health, damage, effects);
}

// Takes the damage as a positive number and writes it as a negative power: Poison("TurnStart", 3)
// gives power: -3.
std::string Poison(const std::string& phase, int damage) {
    return fmt::format("{{type: ChangeHealthEffect, activation: {}, power: {}}}", phase, -damage);
}

std::string Against(const std::string& enemies) {
    return RulesTest::BattleYaml("Scripted", "enemies: [" + enemies + "]");
}

class TurnLoopTest : public RulesTest {
public:
    // The hero deals 5 with every attack.
    void SetOff() {
        Bus().Fire<PlayGameSignal>();
        RunFrames(3);
        // Replaces the hero's abilities with the flat blow, so no dice take part unless a test
        // sets the handler again.
        Hero().AbilityHandler() = AbilityHandler({&blow});
    }

    void Begin(std::shared_ptr<ABattleEventData> battle) {
        standIn.emplace(SceneManager::Get().Find("World")->GetContainer(), std::move(battle));
    }

    // Goes on for long enough after the end to see a second one.
    bool PlayOut() {
        // False means that the battle hung: neither an end by victory nor one by exit came within
        // the limit.
        const bool ended = RunUntil([this] { return standIn->victories + standIn->exits > 0; }, 120);
        // Divided by the time scale so that the wait covers the same stretch of game time at any
        // speed: at a scale of 40, RunFor is given 0.1.
        RunFor(4 / Time::Scale());
        return ended;
    }

    void GoHome() {
        standIn.reset();
        Bus().Fire<ExitGameSignal>();
        RunFrames(3);
    }

    Ability& blow = Asset<Ability>("{type: AddAbility, amount: 5}");
    std::optional<BattleStandIn> standIn;
};

TEST_F(TurnLoopTest, BattlesRunToTheirEnd) {
    // The turns follow from the hero's 5 damage. In "plain", H brings A from 10 to 5, A and B act,
    // H kills A, B acts, and H kills B: HABHBH. In "bloodlust", killing A earns a second H before
    // B may act: HHBH. In the poison rows A is left with 3 of its 8 health and the poison takes
    // those. A damage of 99 marks an enemy whose blow must never land, since it would end the
    // battle differently.
    const struct {
        const char* name;
        std::string battle;
        std::string heroEffect;
        const char* turns;
        bool won;
    } cases[] = {
        {"plain", Against(Foe('A', 10, 1) + "," + Foe('B', 5, 1)), "", "HABHBH", true},
        {"waves",
         BattleYaml("Sequenced", "battleEvents: [" + Against(Foe('A', 5, 1)) + "," + Against(Foe('B', 10, 1)) + "]"),
         "", "HHBH", true},
        {"defeat", Against(Foe('A', 99, 10)), "", "HAHA", false},
        {"stun", Against(Foe('A', 10, 99, "kit/stun")), "", "HAH", true},
        {"bloodlust", Against(Foe('A', 5, 1) + "," + Foe('B', 10, 1)),
         "{type: BloodlustEffect, skipQueueEffect: {expiry: TurnEnd, duration: 1}}", "HHBH", true},
        {"poison at turn start", Against(Foe('A', 8, 99, Poison("TurnStart", 3))), "", "HA", true},
        {"poison in mid-swing", Against(Foe('A', 8, 99, Poison("AttackStart", 3))), "", "HA", true},
        {"the last enemy's turn end kills it", Against(Foe('A', 8, 1, Poison("TurnEnd", 3))), "", "HA", true},
        {"dead before the first turn", Against(Foe('A', 8, 1, Poison("BattleStart", 8))), "", "", true},
        {"the hero falls with the last enemy", Against(Foe('A', 5, 1)), Poison("TurnEnd", 20), "H", false},
        {"the hero falls after the victory", Against(Foe('A', 5, 1)), Poison("BattleEnd", 20), "H", true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Gold and the event index belong to shared objects and would carry over from the row
        // before.
        Load("rules/Gold").SetAmount(0);
        Map().ChapterCollection()->SetEventIndex(-1);
        SetOff();
        // Applied before the battle exists, so that the effect is already in place for its
        // earliest phase.
        if (!row.heroEffect.empty()) {
            Hero().PassiveEffectHandler().ApplyEffect(&Asset<PassiveEffect>(row.heroEffect));
        }
        Begin(MakeEvent(row.battle));
        ASSERT_TRUE(PlayOut());
        EXPECT_EQ(standIn->turns, row.turns);
        EXPECT_EQ(standIn->victories, row.won ? 1 : 0);
        EXPECT_EQ(standIn->exits, row.won ? 0 : 1);
        // A victory pays 10 gold and moves the chapter from -1 to 0, while a defeat pays 1 and
        // leaves the chapter where it was. A second ending would show up in either number.
        EXPECT_EQ(Load("rules/Gold").Amount(), row.won ? 10 : 1);
        EXPECT_EQ(Map().ChapterCollection()->EventIndex(), row.won ? 0 : -1);
        GoHome();
    }
}

TEST_F(TurnLoopTest, NothingOfALeftBattleFollowsTheHeroHome) {
    auto& spell = Asset<ActiveSpellInventoryItemObject>(
        "{type: ActiveSpellInventoryItemObject, unlockBit: {}, cost: 1, ability: {type: AddAbility}}");
    // Keeps the last turn alive after its battle is gone. If it still listened to the bus, the
    // spell fired below would raise its mana cost to 1.
    std::shared_ptr<OverallAbilityResult> turn;
    int deaths = 0;
    const auto turns = Bus().On<TurnStartedSignal>().Subscribe([&](const auto& signal) { turn = signal.Result; });
    const auto dying = Bus().On<CharacterDiedSignal>().Subscribe([&] { ++deaths; });

    // Before the poison strikes, and in the middle of the death that it causes.
    for (const float seconds : {1.1F, 1.6F}) {
        SetOff();
        Hero().PassiveEffectHandler().ApplyEffect(&Asset<PassiveEffect>(Poison("TurnStart", 20)));
        Begin(MakeEvent(Against(Foe('A', 5, 1))));
        RunFor(seconds);
        // Taken before leaving, so that any damage still on its way would show as a difference
        // later.
        const int health = Hero().HealthHandler().CurrentHealth();
        GoHome();
        RunFor(5);
        Bus().Fire(ApplySpellSignal{.Spell = &spell});
        EXPECT_EQ(Hero().HealthHandler().CurrentHealth(), health);
        EXPECT_EQ(turn->ManaCost(), 0);
        // Counted over both rounds: even the death that had begun when the hero left must not be
        // announced afterwards.
        EXPECT_EQ(deaths, 0);
        EXPECT_EQ(Load("rules/Gold").Amount(), 0);
    }
}

TEST_F(TurnLoopTest, RandomBattlesEndOnceAndNobodyDiesTwice) {
    std::vector<std::string> effectTexts{
        "{type: SplashDamageEffect}", "{type: SkipTurnEffect, expiry: TurnEnd, duration: 1}",
        "{type: SkipQueueEffect, expiry: TurnEnd, duration: 2}",
        "{type: BloodlustEffect, skipQueueEffect: {expiry: TurnEnd, duration: 1}}",
        "{type: ChangeHealthEffect, activation: TurnEnd, power: 1, activationsToExpire: 2}"};
    for (const char* phase : {"BattleStart", "TurnStart", "AttackStart", "TurnEnd", "BattleEnd"}) {
        effectTexts.push_back(Poison(phase, 4));
    }
    std::vector<PassiveEffect*> effects;
    std::vector<Ability*> abilities{&Asset<Ability>("{type: CleaveAbility}"), &blow};
    std::string pool;
    for (const std::string& effect : effectTexts) {
        // Every effect is used in three ways: the hero may carry it, the hero may inflict it on a
        // critical hit, and a foe both carries and inflicts it.
        const std::string inflict = "{type: ApplyEffectOnCritAbility, target: Enemy, passiveEffect: " + effect + "}";
        effects.push_back(&Asset<PassiveEffect>(effect));
        abilities.push_back(&Asset<Ability>(inflict));
        pool += fmt::format(
            "{{name: Foe, maxHealth: 2, characterTemplate: body, abilities: [kit/two-dice, {}], effects: [{}]}},",
            inflict, effect);
    }
    // The shares of each stat profile add up to 1: one holds a single share, the other 0.2, 0.3
    // and 0.5.
    const std::string wave =
        BattleYaml("Smart", "statTemplate: {}, enemyCollection: {enemyData: [" + pool +
                                "]}, statDistributionProfiles: ["
                                "{statDistribution: [{StatPercentage: 1}]}, {statDistribution: [{StatPercentage: 0.2}, "
                                "{StatPercentage: 0.3}, {StatPercentage: 0.5}]}]");
    // One event serves all the battles, which is why its index is set again before each of them.
    const auto battle = MakeEvent<SequencedBattleEventData>(
        BattleYaml("Sequenced", fmt::format("battleEvents: [{0}, {0}, {0}]", wave)));

    const LogLevel level = Log::Level();
    Log::SetLevel(LogLevel::Warn);
    int victories = 0;
    constexpr int Battles = 2000;
    // Stops at the first seed that fails. The trace names it, and since the seed is set anew for
    // each battle, that battle can be run by itself.
    for (int seed = 0; seed < Battles && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Random::Seed(seed);
        Random& random = Random::Cosmetic();
        SetOff();
        // Frames of different lengths put the deaths in different orders.
        Time::SetScale(random.Range(10.0F, 60.0F));
        // Ten effects and twelve abilities were collected above, the latter being cleave, the blow
        // and one for each effect. The bounds 10 and 12 have to change together with the list of
        // effects, and the bound 2 covers just cleave and the blow.
        Hero().AbilityHandler() = AbilityHandler(
            {&Load<Ability>("kit/two-dice"), abilities[random.Range(0, 2)], abilities[random.Range(0, 12)]});
        Hero().PassiveEffectHandler().ApplyEffect(effects[random.Range(0, 10)]);
        Hero().PassiveEffectHandler().ApplyEffect(effects[random.Range(0, 10)]);
        battle->SetIndex(random.Range(1, 3));
        Begin(battle);

        EXPECT_TRUE(PlayOut()) << standIn->turns;
        EXPECT_EQ(standIn->victories + standIn->exits, 1);
        // Each letter in turns is a turn that was started, so equal counts mean that none was left
        // open and none was closed twice.
        EXPECT_EQ(standIn->turnEnds, std::ssize(standIn->turns));
        // The set drops repeated characters, so it is smaller than the list as soon as someone has
        // died twice.
        EXPECT_EQ(std::set(standIn->deaths.begin(), standIn->deaths.end()).size(), standIn->deaths.size());
        victories += standIn->victories;
        GoHome();
    }
    Log::SetLevel(level);
    // Between 200 and 1800 of the 2000 battles must be won. Outside that range one kind of ending
    // would hardly be tested, even if every check above passed.
    EXPECT_GT(victories, Battles / 10);
    EXPECT_LT(victories, Battles * 9 / 10);
}

} // namespace
