#pragma once

#include <cstdint>

// A small generator (SplitMix64) whose draws depend on the seed alone, on any platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    // Draws that decide the game: dice, loot, line-ups.
    static Random& Game();

    // Draws that only change how things look or sound, so that drawing or not changes no roll.
    static Random& Cosmetic();

    static void Seed(std::uint64_t seed);

    // From min up to but not including max; min when the range is empty.
    int Range(int min, int max);

    // From min to max, both included.
    float Range(float min, float max) { return min + (max - min) * Value(); }

    // From 0 to 1, both included.
    float Value();

private:
    std::uint64_t Next();

    std::uint64_t state;
};
