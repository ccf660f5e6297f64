#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Transform.h"

// A perspective view of the scene along its object's forward axis, filling the screen.
// The z of a screen or viewport point is its distance in front of the camera.
class Camera : public Component {
public:
    // The main camera that was enabled last, or null.
    static Camera* Main();

    void Describe(Fields& fields) override;

    Mat4 View() const;
    Mat4 Projection() const;

    // The tangents of half the horizontal and vertical angles that are really shown.
    Vec2 HalfExtent() const;

    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    Ray ScreenRay(Vec2 screen) const;

    // Vertical, in degrees.
    float fieldOfView = 60;
    // On a screen narrower than 16:9, shows more above and below instead of less at the sides.
    bool keepWidth = false;
    float nearClip = 0.3F;
    float farClip = 1000;
    // Cameras draw in rising depth. Only the first clears the screen; the others draw over it.
    int depth = 0;
    Color clearColor = Color::Black();
    LayerMask cullingMask;
    bool isMain = true;
    bool fog = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
