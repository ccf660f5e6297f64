/*
 * Gives the handlers their common tools: bodies are spawned at the next free position and added to
 * the camera's target group, a line-up is cleared for the next, and an event is ended once.
 * Leaving the scene by any route that fires the exit signal sets hasLeft.
 */
#include "world/scene/EventHandler.h"

#include "battle/rules/bodies/BattleCharacter.h"
#include "engine/camera/TargetGroup.h"
#include "engine/di/SignalBus.h"
#include "foundation/signals/ProjectSignals.h"
#include "world/scene/EventScene.h"

namespace Game::World {

EventHandler::EventHandler(const Stage& stage)
    : eventScene(stage.eventScene),
      playerCharacter(stage.playerCharacter),
      signalBus(stage.signalBus),
      targetGroup(stage.targetGroup),
      enemyPositions(stage.enemyPositions) {
    Listen(signalBus.On<ExitGameSignal>(), [this] { hasLeft = true; });
}

void EventHandler::SpawnCharacter(const std::function<BattleCharacter&(Transform&)>& characterSpawnFunc) {
    const BattleCharacter& body = characterSpawnFunc(GetPosition());
    targetGroup->AddMember(body.GetTransform(), 1, EventScene::CharacterRadius);
    otherCharacters.emplace_back(&body.Object());
}

void EventHandler::ClearSpawnedCharacters() {
    // The list is emptied before the loop runs, and bodies that are already gone are skipped.
    for (const Ref<SceneObject>& character : std::exchange(otherCharacters, {})) {
        if (character) {
            // It lasts until the end of the frame, and must not count in the next line-up.
            character->SetActive(false);
            character->Destroy();
        }
    }
    positionIndex = 0;
}

void EventHandler::Finish(MapEventData& mapEventData) {
    // The flag is set before the calls below, so a second or nested Finish does nothing.
    if (!std::exchange(hasLeft, true)) {
        mapEventData.FinishEvent();
        signalBus.Fire<ExitGameSignal>();
    }
}

} // namespace Game::World
