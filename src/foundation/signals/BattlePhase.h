#pragma once

#include "foundation/GameTypes.h"

namespace Game::Core::Passives {

// The moments of a battle at which passive effects trigger and expire. An expiry may combine several.
enum class EBattlePhase { Never = 0, BattleStart = 2, TurnStart = 4, TurnEnd = 8, AttackStart = 16, BattleEnd = 32 };

} // namespace Game::Core::Passives
