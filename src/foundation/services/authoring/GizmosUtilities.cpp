/*
 * Breaks helper shapes into straight segments and queues them, with text labels, in the debug
 * lines. The shape methods work in the pen's own space and pass each segment to DrawLine, which
 * applies the matrix and the colour. Labels skip the matrix, because DrawString takes a world
 * position.
 */
#include "foundation/services/authoring/GizmosUtilities.h"

#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "foundation/services/authoring/Bezier.h"

namespace Utility {

Vec3 GizmosUtilities::RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles) {
    return Math::Euler(angles) * (point - pivot) + pivot;
}

Vec3 GizmosUtilities::TransformByPixel(Vec3 position, Vec2 pixels) {
    const Camera* camera = Camera::Main();
    return camera != nullptr ? camera->ScreenToWorld(camera->WorldToScreen(position) + Vec3(pixels, 0)) : Vec3(0);
}

void GizmosUtilities::DrawLine(Vec3 from, Vec3 to) const {
    DebugLines::AddLine({matrix * Vec4(from, 1), matrix * Vec4(to, 1), color});
}

void GizmosUtilities::DrawWireCube(Vec3 center, Vec3 size) const {
    // The bits of a corner's number say on which side of each axis it lies.
    const auto corner = [&](unsigned bits) {
        // Corner 5 is binary 101, so it lies at center + size * (0.5, -0.5, 0.5).
        return center + size * (Vec3(bits & 1U, bits >> 1U & 1U, bits >> 2U) - 0.5F);
    };
    for (unsigned bits = 0; bits < 8; ++bits) {
        for (const unsigned axis : {1U, 2U, 4U}) {
            // Drawing only from the end whose bit is clear gives each of the 12 edges once.
            if ((bits & axis) == 0) {
                DrawLine(corner(bits), corner(bits | axis));
            }
        }
    }
}

void GizmosUtilities::DrawCircle(Vec3 center, float radius, Vec3 rotation) const {
    constexpr float Step = 0.1F;
    constexpr int StepsInATurn = 63;

    const auto point = [&](int index) {
        // 63 steps of 0.1 radian make 6.3, just over a full turn of about 6.283. The modulo sends
        // the last end point back to index 0, so the ring closes exactly, with a slightly shorter
        // last segment.
        const float angle = Step * static_cast<float>(index % StepsInATurn);
        return RotatePointAroundPivot(center + Vec3(std::cos(angle), std::sin(angle), 0) * radius, center, rotation);
    };
    for (int i = 0; i < StepsInATurn; ++i) {
        DrawLine(point(i), point(i + 1));
    }
}

void GizmosUtilities::DrawBezier(Vec3 startPoint, Vec3 startTangent, Vec3 endTangent, Vec3 endPoint,
                                 int numberOfSubdivisions) const {
    Vec3 previous = startPoint;
    // With zero or fewer subdivisions the loop never runs, so nothing is drawn and nothing is
    // divided by zero.
    for (int i = 1; i <= numberOfSubdivisions; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(numberOfSubdivisions);
        const Vec3 next = Bezier::EvaluateCubic(startPoint, startTangent, endTangent, endPoint, t);
        DrawLine(std::exchange(previous, next), next);
    }
}

void GizmosUtilities::DrawArrow(Vec3 pos, Vec3 direction, float arrowHeadLength, float arrowHeadAngle) const {
    if (direction == Vec3(0)) {
        return;
    }
    const Vec3 tip = pos + direction;
    DrawLine(pos, tip);
    // Both strokes start at the tip and point backwards: a head angle of 45 gives turns of 225 and
    // 135 degrees. Their length does not depend on that of the arrow.
    for (const float angle : {180 + arrowHeadAngle, 180 - arrowHeadAngle}) {
        DrawLine(tip,
                 tip + Math::LookRotation(direction) * Math::Euler({0, angle, 0}) * Math::Forward * arrowHeadLength);
    }
}

void GizmosUtilities::DrawString(std::string text, Vec3 worldPos, Vec2 pixelOffset, float fontSize) const {
    const Vec3 position = pixelOffset == Vec2(0) ? worldPos : TransformByPixel(worldPos, pixelOffset);
    DebugLines::AddLabel({position, std::move(text), color, fontSize});
}

} // namespace Utility
