/*
 * Collects lines and labels while switched on, and empties both lists in each Input phase. Draw
 * projects them through the main camera and gives them to the batcher in pixels, so the batcher
 * must be in screen space by then. Switching off stops new entries but does not hide those already
 * collected.
 */
#include "engine/render/DebugLines.h"

#include "engine/render/Camera.h"
#include "engine/render/TextLayout.h"

namespace {

void DrawLine(Batcher& batcher, const Camera& camera, DebugLines::Line line) {
    // The part behind the camera has no place on the screen.
    const float fromDepth = camera.WorldToViewport(line.from).z - camera.nearClip;
    const float toDepth = camera.WorldToViewport(line.to).z - camera.nearClip;
    if (fromDepth < 0 && toDepth < 0) {
        return;
    }
    // Moves the end that is too near onto the near plane, in this function's own copy of the line.
    // With depths of -1 and 3 the fraction is -1 / (-1 - 3) = 0.25; the signs differ here, so the
    // divisor is never 0.
    if (fromDepth < 0 || toDepth < 0) {
        (fromDepth < 0 ? line.from : line.to) = Math::Lerp(line.from, line.to, fromDepth / (fromDepth - toDepth));
    }
    const Vec2 from = camera.WorldToScreen(line.from);
    const Vec2 along = Vec2(camera.WorldToScreen(line.to)) - from;
    const Vec2 across = Math::Normalized(Vec2(-along.y, along.x));
    // Maps x from 0 to 1 onto the whole line and one unit of y onto one pixel across it, so
    // thickness does not depend on length.
    const Mat4 matrix(Vec4(along, 0, 0), Vec4(across, 0, 0), Vec4(0), Vec4(from, 0, 1));
    batcher.DrawRect({{0, -1}, {1, 2}}, nullptr, {.matrix = matrix, .tint = line.color});
}

} // namespace

DebugLines::DebugLines()
    : frame(Engine::Phase(FramePhase::Input).Subscribe([this] {
          lines.clear();
          notes.clear();
      })) {}

void DebugLines::AddLine(Line line) {
    if (IsOn()) {
        Get().lines.push_back(line);
    }
}

void DebugLines::AddLabel(Note note) {
    if (IsOn()) {
        Get().notes.push_back(std::move(note));
    }
}

void DebugLines::Draw(Batcher& batcher) {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return;
    }
    for (const Line& line : Lines()) {
        DrawLine(batcher, *camera, line);
    }
    TextLayout layout;
    for (const Note& note : Labels()) {
        // Behind the camera, a point would still project onto the screen, mirrored.
        if (const Vec3 point = camera->WorldToScreen(note.position); point.z > 0) {
            layout.SetText(note.text, {.size = note.size, .color = note.color, .outline = 0.08F});
            layout.Arrange({point, {}}, {.wrap = false});
            layout.Draw(batcher, {}, 1);
        }
    }
}
