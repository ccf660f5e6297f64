#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cstdint>

// Space is left-handed: x points right, y up and z into the screen. Angles are in degrees.
// Screen points are pixels from the bottom-left corner.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Math {

inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Quat NoRotation{1, 0, 0, 0};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

// Interpolates with t clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5F ? vector / length : Vector(0);
}

bool Approximately(float a, float b);

// Halves go to the even neighbour.
int RoundToInt(float value);

// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
Vec3 EulerAngles(Quat rotation);
Quat LookRotation(Vec3 forward, Vec3 up = Up);

// The shortest way round, with t clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);

// One step of a critically damped spring; `velocity` carries its state from step to step.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime);

} // namespace Math

// An axis-aligned rectangle, given by its bottom-left corner.
struct Rect {
    Vec2 min;
    Vec2 size;

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5F; }
    Vec2 At(Vec2 normalized) const { return min + size * normalized; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
    }
    bool operator==(const Rect&) const = default;
};

// Distances inwards from the four sides of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.size - Total()}; }
};

// A half-line into the scene, as from the camera through a point of the screen.
struct Ray {
    Vec3 origin;
    Vec3 direction;
};
