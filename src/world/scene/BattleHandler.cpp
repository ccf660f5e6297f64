/*
 * Runs the battle's side of the scene from signals. Setup stores the event, lines up its enemies
 * and starts the music; a victory or the hero's death stops the music. After the victory screen,
 * the same event either starts again for its next wave or is finished.
 */
#include "world/scene/BattleHandler.h"

#include "battle/rules/bodies/BattleCharacter.h"
#include "battle/rules/characters/EnemyCharacter.h"
#include "battle/rules/characters/PlayerCharacter.h"
#include "engine/di/SignalBus.h"
#include "foundation/services/audio/AudioManager.h"
#include "foundation/signals/ProjectSignals.h"
#include "world/events/BattleEventData.h"
#include "world/scene/EventScene.h"

namespace Game::World {

BattleHandler::BattleHandler(const Stage& stage, AudioManager& audioManager, const Sounds& sounds)
    : TypedEventHandler(stage), audioManager(audioManager), sounds(sounds) {
    Listen(signalBus.On<VictoryScreenDoneSignal>(), &BattleHandler::OnVictoryScreenDone);
    Listen(signalBus.On<EventVictorySignal>(), &BattleHandler::OnVictory);
    Listen(signalBus.On<ExitGameSignal>(), &BattleHandler::OnBattleDone);
    Listen(signalBus.On<CharacterDiedSignal>(), [this](const CharacterDiedSignal& signal) {
        // The signal reports other characters too, so the hero is picked out by address.
        if (signal.Character.Get() == &playerCharacter) {
            OnHeroDied();
        }
    });
}

Task<> BattleHandler::Setup(std::shared_ptr<ABattleEventData> eventData) {
    co_await TypedEventHandler::Setup(std::move(eventData));
    StartCombat();
}

void BattleHandler::StartCombat() {
    // The last wave has to free its positions first, or the new one would take those after them
    // and could run out.
    ClearSpawnedCharacters();
    for (const auto& enemy : CurrentEvent()->Enemies()) {
        SpawnCharacter([&enemy](Transform& position) -> auto& { return enemy->SpawnEnemy(position); });
    }
    audioManager.PlaySound(Music());
}

void BattleHandler::OnVictoryScreenDone() {
    // The signal also arrives when the scene's event belongs to another handler, and then there is
    // no event here.
    if (!CurrentEvent() || HasLeft()) {
        return;
    }
    const auto* waves = dynamic_cast<const SequencedBattleEventData*>(CurrentEvent().get());
    if (waves != nullptr && !waves->Complete()) {
        eventScene.StartEvent(CurrentEvent());
    } else {
        Finish(*CurrentEvent());
    }
}

void BattleHandler::OnBattleDone() {
    if (CurrentEvent()) {
        audioManager.StopSound(Music());
    }
}

void BattleHandler::OnVictory() {
    OnBattleDone();
    if (const auto animation = playerCharacter.BattleCharacter()->Animation()) {
        animation->PlayVictory();
    }
}

void BattleHandler::OnHeroDied() {
    OnBattleDone();
    if (sounds.defeatSound != nullptr) {
        audioManager.PlaySound(sounds.defeatSound);
    }
}

AudioReference* BattleHandler::Music() const {
    // A boss without music of its own gets the combat music. OnBattleDone asks again to learn what
    // to stop, so the answer must not change during a battle.
    return CurrentEvent()->IsBoss() && sounds.bossMusic != nullptr ? sounds.bossMusic : sounds.combatMusic;
}

} // namespace Game::World
