#pragma once

#include "world/events/ABattleEventData.h"
#include "world/scene/EventHandler.h"

namespace Game::World {

// Lines the enemies up, wave after wave, and plays the music. The turn loop fights the battle.
class BattleHandler : public TypedEventHandler<ABattleEventData> {
public:
    // All but the combat music may be null.
    struct Sounds {
        AudioReference* combatMusic = nullptr;
        AudioReference* bossMusic = nullptr;
        AudioReference* defeatSound = nullptr;
    };

    BattleHandler(const Stage& stage, AudioManager& audioManager, const Sounds& sounds);

private:
    Task<> Setup(std::shared_ptr<ABattleEventData> eventData) override;
    void StartCombat();
    void OnVictoryScreenDone();
    void OnBattleDone();
    void OnVictory();
    void OnHeroDied();
    AudioReference* Music() const;

    AudioManager& audioManager;
    Sounds sounds;
};

} // namespace Game::World
