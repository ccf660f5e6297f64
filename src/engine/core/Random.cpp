/*
 * Both generators live in one engine service, starting from seeds 0 and 1 until Seed replaces
 * them. Every draw goes through Next.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace {

struct Generators {
    Random game;
    Random cosmetic{1};
};

} // namespace

Random& Random::Game() {
    return Engine::Service<Generators>().game;
}

Random& Random::Cosmetic() {
    return Engine::Service<Generators>().cosmetic;
}

void Random::Seed(std::uint64_t seed) {
    Random seeds(seed);
    Game() = Random(seeds.Next());
    Cosmetic() = Random(seeds.Next());
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first, since the difference can overflow an int: -2000000000 to 2000000000 is
    // 4000000000 wide.
    const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % width));
}

float Random::Value() {
    constexpr float Largest24Bits = 0xFFFFFF;
    // A float holds 24 bits exactly, so the largest draw divides to exactly 1.
    return static_cast<float>(Next() >> 40U) / Largest24Bits;
}

std::uint64_t Random::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15U;
    bits = (bits ^ bits >> 30U) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ bits >> 27U) * 0x94D049BB133111EBU;
    return bits ^ bits >> 31U;
}
