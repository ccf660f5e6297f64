#pragma once

#include "engine/core/Math.h"

namespace Utility {

// Points on curves in two or three dimensions, with t clamped to 0..1.
struct Bezier {
    template <class Point>
    static Point EvaluateQuadratic(Point a, Point b, Point c, float t) {
        return Math::Lerp(Math::Lerp(a, b, t), Math::Lerp(b, c, t), t);
    }

    template <class Point>
    static Point EvaluateCubic(Point a, Point b, Point c, Point d, float t) {
        return Math::Lerp(EvaluateQuadratic(a, b, c, t), EvaluateQuadratic(b, c, d, t), t);
    }
};

} // namespace Utility
