#pragma once

#include "battle/presentation/FollowTargetUI.h"
#include "battle/rules/TurnManager.h"
#include "battle/rules/characters/EnemyCharacter.h"

namespace UI::Core::Character {

// Points at an enemy for as long as it is that enemy's turn.
class ActiveEnemyArrowUI : public FollowTargetUI {
public:
    void Construct(Container& container) override;

    Ref<EnemyCharacter> Character() const { return character; }
    void SetCharacter(EnemyCharacter& enemy);

private:
    void Refresh();

    TurnManager* turnManager = nullptr;
    Ref<EnemyCharacter> character;
};

} // namespace UI::Core::Character
