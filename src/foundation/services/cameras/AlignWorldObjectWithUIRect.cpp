/*
 * Shifts a camera container until a world object appears under the centre of an interface rect.
 * Align computes the whole offset once, and the Move routine then plays it over time. Enabling, a
 * change of either target's position and the `_alignNow` flag all lead to Align through
 * AlignAsAuthored. One routine handle is shared, so a newer alignment replaces the one under way.
 */
#include "foundation/services/cameras/AlignWorldObjectWithUIRect.h"

#include "engine/content/Fields.h"

#include <stdexcept>

void AlignWorldObjectWithUIRect::ConstrainAxis::Describe(Fields& fields) {
    fields.Optional("_x", _x);
    fields.Optional("_y", _y);
    fields.Optional("_z", _z);
}

void AlignWorldObjectWithUIRect::Describe(Fields& fields) {
    fields.Optional("_runImmediately", _runImmediately);
    fields.Optional("_runContinuously", _runContinuously);
    fields.Optional("_worldTarget", _worldTarget);
    fields.Optional("_screenTarget", _screenTarget);
    fields.Optional("_offsetCameraContainer", _offsetCameraContainer);
    fields.Optional("_alignmentTime", _alignmentTime);
    fields.Optional("_alignmentCurve", _alignmentCurve);
    fields.Optional("_constrainAxis", _constrainAxis);
    fields.Optional("_alignNow", _alignNow);
}

void AlignWorldObjectWithUIRect::Align(Ref<Transform> world, Ref<RectTransform> screen,
                                       Ref<Camera> worldAlignmentCamera, Ref<Transform> offsetContainer, float time,
                                       const Curve& curve) {
    if (!world) {
        throw std::invalid_argument("no world target assigned");
    }
    if (!screen) {
        throw std::invalid_argument("no screen target assigned");
    }
    if (!worldAlignmentCamera) {
        throw std::invalid_argument("no world camera assigned");
    }
    // The continuous mode and later authored alignments use these targets from now on. The camera,
    // container, time and curve passed in serve this call only.
    _worldTarget = world;
    _screenTarget = screen;

    const Vec2 center = screen->TransformPoint(Vec3(screen->GetRect().Center(), 0));
    const Transform& eye = worldAlignmentCamera->GetTransform();
    // Depth is measured along the view direction, not straight to the object: one at (3, 0, 4)
    // from an eye that looks along z has depth 4, not 5.
    const float depth = glm::dot(world->Position() - eye.Position(), eye.Forward());
    const Vec3 free(!_constrainAxis.x(), !_constrainAxis.y(), !_constrainAxis.z());
    // The camera has to travel from the point now under the rect to the object: with the object at
    // x = 5 and that point at x = 3, the container moves by +2. A constrained axis is multiplied
    // by 0.
    const Vec3 offset = (world->Position() - worldAlignmentCamera->ScreenToWorld(Vec3(center, depth))) * free;

    // The old move must stop first, or two routines would set the position of the same container.
    _alignRoutine.Stop();
    _alignRoutine = StartRoutine(Move(offsetContainer, offset, time, curve));
}

void AlignWorldObjectWithUIRect::OnEnable() {
    if (_runImmediately) {
        StartRoutine(AlignOnceLaidOut());
    }
}

// In a new scene the camera takes its place only later in the first frame.
void AlignWorldObjectWithUIRect::OnFirstFrame() {
    firstFrame = Time::Frame();
}

void AlignWorldObjectWithUIRect::OnUpdate() {
    if (_runContinuously && Time::Frame() != firstFrame) {
        // One change is noted per update. If both targets moved, the world target's move is picked
        // up by a later update.
        if (_screenTarget->Position() != _lastScreenTargetPosition) {
            _lastScreenTargetPosition = _screenTarget->Position();
            _alignNow = true;
        } else if (_worldTarget->Position() != _lastWorldTargetPosition) {
            _lastWorldTargetPosition = _worldTarget->Position();
            _alignNow = true;
        }
    }
    // Clearing the flag as it is read gives one alignment per request. A flag set in the content
    // works without the continuous mode too.
    if (std::exchange(_alignNow, false)) {
        AlignAsAuthored();
    }
}

void AlignWorldObjectWithUIRect::AlignAsAuthored() {
    Align(_worldTarget, _screenTarget, &_cameraFacade->Camera(), _offsetCameraContainer, _alignmentTime,
          _alignmentCurve);
}

Routine AlignWorldObjectWithUIRect::AlignOnceLaidOut() {
    co_await Frames(3);
    AlignAsAuthored();
}

// The curve is taken by value because the routine outlives the call that passed it.
Routine AlignWorldObjectWithUIRect::Move(Ref<Transform> container, Vec3 offset, float time, Curve curve) {
    const Vec3 start = container->Position();
    // A time of zero skips the loop, which also avoids dividing by it.
    if (!Math::Approximately(time, 0) && offset != Vec3(0)) {
        for (float elapsed = 0; elapsed <= time; elapsed += Time::Delta()) {
            container->SetPosition(Math::Lerp(start, start + offset, curve.Evaluate(elapsed / time)));
            co_await NextFrame();
        }
    }
    // The loop can end short of the goal: with a time of 1 and frames of 0.3 its last step is at
    // 0.9. This line lands on the exact end.
    container->SetPosition(start + offset);
}
