/*
 * Turns a camera's transform and lens settings into matrices and into conversions between world,
 * viewport and screen points. Projection, WorldToViewport and ViewportToWorld all scale by
 * HalfExtent, so what is drawn and what is picked agree. The screen versions only multiply or
 * divide by the screen size, and ScreenRay builds on them.
 */
#include "engine/render/Camera.h"

#include "engine/content/Fields.h"
#include "engine/core/Screen.h"
#include "engine/render/ActiveList.h"
#include "engine/render/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

constexpr float ReferenceAspect = 16.0F / 9;

} // namespace

Camera* Camera::Main() {
    const auto cameras = ActiveList<Camera>::All();
    const auto found = std::find_if(cameras.rbegin(), cameras.rend(), [](Camera* camera) { return camera->isMain; });
    return found != cameras.rend() ? *found : nullptr;
}

void Camera::Describe(Fields& fields) {
    fields.Optional("fieldOfView", fieldOfView);
    fields.Optional("keepWidth", keepWidth);
    fields.Optional("nearClip", nearClip);
    fields.Optional("farClip", farClip);
    fields.Optional("depth", depth);
    fields.Optional("clearColor", clearColor);
    fields.Optional("cullingMask", cullingMask);
    fields.Optional("isMain", isMain);
    fields.Optional("fog", fog);
}

void Camera::OnEnable() {
    Renderer::Get();
    ActiveList<Camera>::Add(this);
}

void Camera::OnDisable() {
    ActiveList<Camera>::Remove(this);
}

Mat4 Camera::View() const {
    // Undoes rotation and position only, so the object's scale is left out. The conjugate is the
    // inverse only for a unit quaternion.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetTransform().Rotation())), -GetTransform().Position());
}

Mat4 Camera::Projection() const {
    const Vec2 half = HalfExtent() * nearClip;
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec2 Camera::HalfExtent() const {
    const float aspect = Screen::Size().x / Screen::Size().y;
    // On a 4:3 screen this is (16/9) / (4/3) = 1.33, which brings the horizontal tangent back to
    // that of 16:9; wider screens stay at 1.
    const float widening = keepWidth ? std::max(ReferenceAspect / aspect, 1.0F) : 1;
    return Vec2(aspect, 1) * std::tan(glm::radians(fieldOfView) / 2) * widening;
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    const Vec3 seen = View() * Vec4(world, 1);
    // A point behind the camera has a negative z and comes out mirrored, so callers must check z
    // before using x and y.
    return seen.z != 0 ? Vec3(Vec2(seen) / (HalfExtent() * seen.z) * 0.5F + 0.5F, seen.z) : Vec3(0);
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    return WorldToViewport(world) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
    const Vec3 seen = Vec3((Vec2(viewport) * 2.0F - 1.0F) * HalfExtent(), 1) * viewport.z;
    return GetTransform().Position() + GetTransform().Rotation() * seen;
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    return ViewportToWorld(screen / Vec3(Screen::Size(), 1));
}

Ray Camera::ScreenRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorld({screen, nearClip});
    return {origin, Math::Normalized(ScreenToWorld({screen, farClip}) - origin)};
}
