/*
 * Draws random values below a range, leaving some out. The list forms gather the allowed values
 * and remove drawn ones, so none comes twice; too few candidates give a shorter list.
 */
#include "foundation/services/RandomDraws.h"

#include <algorithm>

namespace Utility {

std::vector<int> Rnd(Random& random, int range, int amount) {
    return RndExcept(random, range, amount, {});
}

std::vector<int> RndExcept(Random& random, int range, int amount, std::span<const int> exceptions) {
    std::vector<int> candidates;
    for (int value = 0; value < range; ++value) {
        if (std::ranges::count(exceptions, value) == 0) {
            candidates.push_back(value);
        }
    }
    std::vector<int> drawn;
    while (std::ssize(drawn) < amount && !candidates.empty()) {
        drawn.push_back(RemoveRandom(random, candidates));
    }
    return drawn;
}

int RndExcept(Random& random, int range, int exception) {
    // Steps on from the exception by 1 to range - 1 places, wrapping round. With range 5 and
    // exception 3, draws of 0 to 3 give 4, 0, 1 and 2.
    return range > 0 ? (exception + Rnd(random, range - 1) + 1) % range : 0;
}

int RndExcept(Random& random, int range, std::span<const int> exceptions) {
    return RndExcept(random, range, 1, exceptions).at(0);
}

} // namespace Utility
