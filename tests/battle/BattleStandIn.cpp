/*
 * Plays a battle through signals alone, with short delays where animations and screens would set
 * the pace. The constructor subscribes to the bus and starts a wave, which spawns the enemies and
 * fires the two intro signals a second apart. After that the rules lead: a started turn arrives as
 * a signal, is acted out, and counts as closed when an AttackCompleteSignal comes back, which is
 * checked against the queue of open turns. Victories, exits and deaths are only noted, for a test
 * to read.
 */
#include "battle/BattleStandIn.h"

#include "battle/rules/abilities/Abilities.h"
#include "battle/rules/abilities/OverallAbilityResult.h"
#include "battle/rules/characters/PlayerCharacter.h"
#include "engine/content/Content.h"
#include "engine/di/SignalBus.h"
#include "world/map/MapFetcher.h"

#include <gtest/gtest.h>

BattleStandIn::BattleStandIn(Container& world, std::shared_ptr<ABattleEventData> battle)
    : arena(world.Root()), battle(std::move(battle)) {
    world.Inject(bus, hero);
    // The parameter of the same name has already been moved from, so the member has to be used
    // here.
    world.Resolve<MapFetcher>().SetCurrentEvent(this->battle);
    hero->SetBattleCharacter(Content::Get().LoadTemplate("body").Instantiate(arena).GetComponent<BattleCharacter>());
    // The subscriptions come before StartWave, so nothing that it fires can be missed.
    Listen(bus->On<TurnStartedSignal>(), &BattleStandIn::TakeTurn);
    Listen(bus->On<AttackCompleteSignal>(), &BattleStandIn::OnTurnEnded);
    Listen(bus->On<VictoryScreenDoneSignal>(), &BattleStandIn::StartWave);
    Listen(bus->On<CharacterDiedSignal>(), [this](const auto& signal) { deaths.push_back(signal.Character.Get()); });
    Listen(bus->On<ExitGameSignal>(), [this] { ++exits; });
    Listen(bus->On<EventVictorySignal>(), [this] {
        EXPECT_TRUE(hero->HealthHandler().IsAlive());
        ++victories;
    });
    Start(StartWave());
}

// Runs from the constructor and again after each VictoryScreenDoneSignal, so the event is resolved
// and its enemies are spawned anew for the next wave.
Task<> BattleStandIn::StartWave() {
    battle->Resolve();
    for (const auto& enemy : battle->Enemies()) {
        enemy->SpawnEnemy(arena);
    }
    bus->Fire(IntroTransitionToEventSceneStarted{.EventData = battle.get()});
    co_await Delay(1.0F);
    bus->Fire(IntroTransitionToEventSceneEnded{.EventData = battle.get()});
}

Task<> BattleStandIn::TakeTurn(TurnStartedSignal signal) {
    AbstractCharacter& actor = signal.Result->Character();
    turns += &actor == hero ? 'H' : actor.Name().front();
    openTurns.push_back(&actor);
    bus->Fire(TurnTransitionEndedSignal{.Character = &actor});
    // Effects set off by the signal above may kill or stun the actor, so both checks below wait
    // until these are done.
    co_await WaitWhile([&actor] { return actor.PassiveEffectHandler().TriggeringEffects(); });
    // A dead actor does not act, but its turn must still be closed, or it would stay at the front
    // of openTurns.
    if (!actor.HealthHandler().IsAlive()) {
        bus->Fire(AttackCompleteSignal{.Character = &actor});
        co_return;
    }
    co_await Delay(0.1F);
    if (actor.PassiveEffectHandler().Stunned()) {
        actor.SkipTurn();
        co_return;
    }
    co_await actor.UseAbilityResult(signal.Result, {});
    if (&actor == hero) {
        co_await Attack(signal.Result);
    }
}

Task<> BattleStandIn::Attack(std::shared_ptr<OverallAbilityResult> roll) {
    const auto isAlive = [](const auto& enemy) { return enemy->HealthHandler().IsAlive(); };
    EXPECT_TRUE(std::ranges::any_of(battle->Enemies(), isAlive)) << "the player would have nobody to tap";
    bus->Fire(AttackStartedSignal{.Character = hero});
    co_await Delay(0.25F);
    hero->ApplyQueuedEffects(*roll, ETarget::Self);

    const bool cleave = std::ranges::any_of(
        roll->Results(), [](const auto& result) { return dynamic_cast<CleaveAbility*>(result->Ability()) != nullptr; });
    std::vector<Task<bool>> strikes;
    for (const auto& enemy : battle->Enemies()) {
        // Without cleave, strikes.empty() stops at one target: with A dead and B and C alive, only
        // B is struck. With cleave, A is struck too.
        if (cleave || (strikes.empty() && isAlive(enemy))) {
            strikes.push_back(Strike(enemy, roll));
        }
    }
    // Several kills in one attack still apply bloodlust only once.
    if (std::ranges::count(co_await WhenAll(std::move(strikes)), true) > 0) {
        hero->PassiveEffectHandler().ApplyBloodlust();
    }
    co_await Delay(0.25F);
    bus->Fire(AttackCompleteSignal{.Character = hero});
}

// Takes no care to spare the dead: the rules must.
Task<bool> BattleStandIn::Strike(std::shared_ptr<EnemyCharacter> target, std::shared_ptr<OverallAbilityResult> roll) {
    bool killed = co_await target->ApplyAbilities(roll);
    for (const auto& other : battle->Enemies()) {
        if (other != target && hero->PassiveEffectHandler().SplashDamage()) {
            killed |= co_await other->ApplySplashDamage(roll->LowestDie());
        }
    }
    co_return killed;
}

// Turns must end in the order in which they started, so the front of the queue has to be the
// character that has just finished.
void BattleStandIn::OnTurnEnded(const AttackCompleteSignal& signal) {
    ++turnEnds;
    ASSERT_FALSE(openTurns.empty());
    EXPECT_EQ(openTurns.front(), signal.Character.Get());
    openTurns.erase(openTurns.begin());
}
