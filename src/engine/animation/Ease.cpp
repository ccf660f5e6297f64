/*
 * Turns a share of time into eased progress. Eased() answers the two ends and Linear itself, and
 * reduces every other ease to the In curve of its family, which EasedIn() computes; Out and InOut
 * are mirrored or halved copies of that curve.
 */
#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// A dropped ball: one fall and three hops, each half as long as the one before.
float Bounce(float t) {
    // The fall and the hops are 1, 1, 0.5 and 0.25 wide, 2.75 together, so t = 1 lands exactly at
    // height 1.
    float x = t * 2.75F;
    float halfWidth = 1;
    while (x > halfWidth && halfWidth > 0.125F) {
        x -= halfWidth * 1.5F;
        halfWidth /= 2;
    }
    return 1 + x * x - halfWidth * halfWidth;
}

float EasedIn(Ease family, float t) {
    constexpr float Overshoot = 1.70158F;
    constexpr float ElasticPeriod = 0.3F;

    switch (family) {
    case Ease::InQuad:
        return t * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::InSine:
        return 1 - std::cos(t * Pi / 2);
    case Ease::InExpo:
        return std::exp2(10 * (t - 1));
    case Ease::InBack:
        return t * t * ((Overshoot + 1) * t - Overshoot);
    case Ease::InElastic:
        return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / ElasticPeriod);
    default:
        return 1 - Bounce(1 - t);
    }
}

} // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    if (ease == Ease::Linear) {
        return t;
    }
    // InOutCubic is 6: form is (6 - 1) % 3 = 2 and family 6 - 2 = 4, InCubic. This relies on the
    // order of the enum.
    const int form = (static_cast<int>(ease) - 1) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0) {
        return EasedIn(family, t);
    }
    if (form == 1) {
        return 1 - EasedIn(family, 1 - t);
    }
    return t < 0.5F ? EasedIn(family, 2 * t) / 2 : 1 - EasedIn(family, 2 - 2 * t) / 2;
}
