/*
 * Float comparison, rotations and smoothing for the space set out in Math.h. Euler and EulerAngles
 * rely on the same order of turns, so they must change together.
 */
#include "engine/core/Math.h"

#include <cmath>
#include <limits>

namespace Math {

bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger value, about 0.001 near 1000. The floor above
    // zero lets 0 equal 0 despite the strict comparison.
    return std::abs(b - a) < std::max(1e-6F * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

Quat Euler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Up) * glm::angleAxis(angles.x, Right) * glm::angleAxis(angles.z, Forward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine just past 1, where asin gives NaN.
    const float sinX = std::clamp(-m[2][1], -1.0F, 1.0F);
    // Facing straight up or down, y and z turn about the same axis, so y takes the whole turn and
    // z is 0.
    if (std::abs(sinX) > 0.999999F) {
        return glm::degrees(Vec3(std::asin(sinX), std::atan2(-m[0][2], m[0][0]), 0));
    }
    return glm::degrees(Vec3(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) {
        return NoRotation;
    }
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0)) {
        x = Right;
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = std::max(smoothTime, 1e-4F);
    const float omega = 2 / smoothTime;
    const float decay = std::exp(-omega * deltaTime);

    Vec2 gap = current - target;
    // With maxSpeed 10 and smoothTime 0.5, a gap of 8 counts as 5.
    if (const float reach = maxSpeed * smoothTime; glm::length(gap) > reach) {
        gap = Normalized(gap) * reach;
    }
    const Vec2 push = (velocity + omega * gap) * deltaTime;
    velocity = (velocity - omega * push) * decay;
    const Vec2 result = current - gap + (gap + push) * decay;

    // Positive once the result lies beyond the target as seen from current.
    const bool overshot = glm::dot(target - current, result - target) > 0;
    if (overshot) {
        velocity = {};
        return target;
    }
    return result;
}

} // namespace Math
