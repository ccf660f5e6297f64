#include "foundation/services/cameras/AlignWorldObjectWithUIRect.h"

#include "engine/content/Fields.h"

#include <stdexcept>

void AlignWorldObjectWithUIRect::ConstrainAxis::Describe(Fields& fields) {
    fields.Optional("x", x);
    fields.Optional("y", y);
    fields.Optional("z", z);
}

void AlignWorldObjectWithUIRect::Describe(Fields& fields) {
    fields.Optional("runImmediately", runImmediately);
    fields.Optional("runContinuously", runContinuously);
    fields.Optional("worldTarget", worldTarget);
    fields.Optional("screenTarget", screenTarget);
    fields.Optional("offsetCameraContainer", offsetCameraContainer);
    fields.Optional("alignmentTime", alignmentTime);
    fields.Optional("alignmentCurve", alignmentCurve);
    fields.Optional("constrainAxis", constrainAxis);
    fields.Optional("alignNow", alignNow);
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
    worldTarget = world;
    screenTarget = screen;

    const Vec2 center = screen->TransformPoint(Vec3(screen->GetRect().Center(), 0));
    const Transform& eye = worldAlignmentCamera->GetTransform();
    const float depth = glm::dot(world->Position() - eye.Position(), eye.Forward());
    const Vec3 free(!constrainAxis.x, !constrainAxis.y, !constrainAxis.z);
    const Vec3 offset = (world->Position() - worldAlignmentCamera->ScreenToWorld(Vec3(center, depth))) * free;

    alignRoutine.Stop();
    alignRoutine = StartRoutine(Move(offsetContainer, offset, time, curve));
}

void AlignWorldObjectWithUIRect::OnEnable() {
    if (runImmediately) {
        StartRoutine(AlignOnceLaidOut());
    }
}

// In a new scene the camera takes its place only later in the first frame.
void AlignWorldObjectWithUIRect::OnFirstFrame() {
    firstFrame = Time::Frame();
}

void AlignWorldObjectWithUIRect::OnUpdate() {
    if (runContinuously && Time::Frame() != firstFrame) {
        if (screenTarget->Position() != lastScreenTargetPosition) {
            lastScreenTargetPosition = screenTarget->Position();
            alignNow = true;
        } else if (worldTarget->Position() != lastWorldTargetPosition) {
            lastWorldTargetPosition = worldTarget->Position();
            alignNow = true;
        }
    }
    if (std::exchange(alignNow, false)) {
        AlignAsAuthored();
    }
}

void AlignWorldObjectWithUIRect::AlignAsAuthored() {
    Align(worldTarget, screenTarget, &cameraFacade->Camera(), offsetCameraContainer, alignmentTime, alignmentCurve);
}

Routine AlignWorldObjectWithUIRect::AlignOnceLaidOut() {
    co_await Frames(3);
    AlignAsAuthored();
}

Routine AlignWorldObjectWithUIRect::Move(Ref<Transform> container, Vec3 offset, float time, Curve curve) {
    const Vec3 start = container->Position();
    if (!Math::Approximately(time, 0) && offset != Vec3(0)) {
        for (float elapsed = 0; elapsed <= time; elapsed += Time::Delta()) {
            container->SetPosition(Math::Lerp(start, start + offset, curve.Evaluate(elapsed / time)));
            co_await NextFrame();
        }
    }
    container->SetPosition(start + offset);
}
