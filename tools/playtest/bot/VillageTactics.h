#pragma once

#include "playtest/Playtest.h"

// Makes the next move of a visit to the village: finishes what can be finished for free, buys what the plan says,
// spends the dice where they are needed, and sets off when nothing is left to do. It never watches an advertisement.
void PlayVillageMove(Playtest& game);

// Whether resources are still flying to the status bar.
bool AreIconsInFlight();
