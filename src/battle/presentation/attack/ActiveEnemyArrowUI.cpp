/*
 * Shows an arrow above one enemy while that enemy has the turn. Construct ties Refresh to the
 * start of each turn, and SetCharacter sets the target and refreshes at once. Construct must come
 * first, as Refresh reads the turn manager.
 */
#include "battle/presentation/attack/ActiveEnemyArrowUI.h"

#include "battle/rules/bodies/BattleCharacter.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "foundation/signals/ProjectSignals.h"

namespace UI::Core::Character {

void ActiveEnemyArrowUI::Construct(Container& container) {
    FollowTargetUI::Construct(container);
    container.Inject(turnManager);
    Listen(container.Resolve<SignalBus>().On<TurnStartedSignal>(), &ActiveEnemyArrowUI::Refresh);
}

void ActiveEnemyArrowUI::SetCharacter(EnemyCharacter& enemy) {
    character = &enemy;
    SetTarget(enemy.BattleCharacter()->Bounds()->Top());
    // Off until now, so a turn that starts before SetCharacter hides the arrow but does not
    // destroy it.
    SetRemoveTargetless(true);
    Refresh();
}

void ActiveEnemyArrowUI::Refresh() {
    Object().SetActive(character && character.Get() == turnManager->CurrentCharacter().Get());
    // A hidden widget does not notice that its target has gone.
    if (RemoveTargetless() && !Target()) {
        Object().Destroy();
    }
}

} // namespace UI::Core::Character
