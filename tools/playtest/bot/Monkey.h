#pragma once

#include "engine/core/Random.h"
#include "playtest/Playtest.h"

// Taps, double-taps and drags at random, without waiting for anything. Half of it is aimed at a control, live or not.
class Monkey {
public:
    Monkey(Playtest& game, std::uint64_t seed) : game(game), random(seed) {}

    void Act();
    int Taps() const { return taps; }

private:
    Vec2 SomePoint();

    Playtest& game;
    Random random;
    int taps = 0;
};
