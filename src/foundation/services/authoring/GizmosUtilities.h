#pragma once

#include "engine/core/Color.h"

#include <string>

namespace Utility {

// A pen that draws helper shapes into the debug lines, in its colour and in the space of its matrix.
struct GizmosUtilities {
    static Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles);

    // The point that the main camera sees that many pixels aside; zero if there is no camera.
    static Vec3 TransformByPixel(Vec3 position, Vec2 pixels);
    static Vec3 TransformByPixel(Vec3 position, float x, float y) { return TransformByPixel(position, Vec2(x, y)); }

    void DrawLine(Vec3 from, Vec3 to) const;
    void DrawWireCube(Vec3 center, Vec3 size) const;
    void DrawCircle(Vec3 center, float radius, Vec3 rotation) const;
    void DrawCircleXY(Vec3 center, float radius) const { DrawCircle(center, radius, {}); }
    void DrawCircleXZ(Vec3 center, float radius) const { DrawCircle(center, radius, {90, 0, 0}); }
    void DrawBezier(Vec3 startPoint, Vec3 startTangent, Vec3 endTangent, Vec3 endPoint, int numberOfSubdivisions) const;
    void DrawArrow(Vec3 pos, Vec3 direction, float arrowHeadLength, float arrowHeadAngle) const;
    void DrawString(std::string text, Vec3 worldPos, Vec2 pixelOffset, float fontSize) const;

    Color color;
    Mat4 matrix{1};
};

} // namespace Utility
