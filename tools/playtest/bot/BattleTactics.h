#pragma once

#include "playtest/Playtest.h"

// Makes the next move of the hero's turn, if there is one to make: keeps good dice and rerolls poor ones, uses the
// powers that are worth their mana, and strikes whoever falls soonest.
void PlayBattleMove(Playtest& game);
