#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"

#include <span>
#include <stdexcept>
#include <vector>

namespace Utility {

// Each draw names its generator, so that a choice of sound or sparkle never moves a roll of the dice.

// From 0, or `from`, up to but not including `range`.
inline int Rnd(Random& random, int range) {
    return random.Range(0, range);
}

inline int RndFrom(Random& random, int range, int from) {
    return random.Range(from, range);
}

// From x up to but not including y.
inline int Rnd(Random& random, Vec2Int range) {
    return random.Range(range.x, range.y);
}

inline float RndSymmetrical(Random& random, float range) {
    return random.Range(-range, range);
}

// Up to `amount` different values below `range`.
std::vector<int> Rnd(Random& random, int range, int amount);
std::vector<int> RndExcept(Random& random, int range, int amount, std::span<const int> exceptions);

int RndExcept(Random& random, int range, int exception);

// Throws if every value is an exception.
int RndExcept(Random& random, int range, std::span<const int> exceptions);

template <class T>
void Shuffle(Random& random, std::vector<T>& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::swap(list[Rnd(random, count)], list[count - 1]);
    }
}

template <class T>
const T& RandomItem(Random& random, const std::vector<T>& list) {
    if (list.empty()) {
        throw std::out_of_range("Cannot select a random item from an empty list");
    }
    return list[Rnd(random, static_cast<int>(list.size()))];
}

template <class T>
T RemoveRandom(Random& random, std::vector<T>& list) {
    if (list.empty()) {
        throw std::out_of_range("Cannot remove a random item from an empty list");
    }
    const auto place = list.begin() + Rnd(random, static_cast<int>(list.size()));
    T item = std::move(*place);
    list.erase(place);
    return item;
}

} // namespace Utility
