#pragma once

#include "foundation/GameTypes.h"

namespace Game::World {

// What the hero takes from a village on the road.
enum class VillageEventChoice { Dice, Health, Mana };

} // namespace Game::World
