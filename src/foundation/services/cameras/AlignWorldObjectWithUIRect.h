#pragma once

#include "engine/animation/Curve.h"
#include "engine/di/Container.h"
#include "engine/scene/RectTransform.h"
#include "foundation/services/cameras/CameraFacade.h"

// Moves the container of a camera rig so that an object of the world shows under the centre of an interface rect.
class AlignWorldObjectWithUIRect : public Component {
public:
    // The axes along which the container stays put.
    struct ConstrainAxis {
        void Describe(Fields& fields);

        bool x = false;
        bool y = false;
        bool z = false;
    };

    void Describe(Fields& fields) override;
    void Construct(Container& container) override { container.Inject(cameraFacade); }

    // Throws if a target or the camera is missing.
    void Align(Ref<Transform> world, Ref<RectTransform> screen, Ref<Camera> worldAlignmentCamera,
               Ref<Transform> offsetContainer, float time, const Curve& curve);

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    void AlignAsAuthored();
    Routine AlignOnceLaidOut();
    static Routine Move(Ref<Transform> container, Vec3 offset, float time, Curve curve);

    Cameras::CameraFacade* cameraFacade = nullptr;
    bool runImmediately = false;
    bool runContinuously = false;
    Ref<Transform> worldTarget;
    Ref<RectTransform> screenTarget;
    Ref<Transform> offsetCameraContainer;
    float alignmentTime = 1;
    Curve alignmentCurve{Ease::Linear};
    ConstrainAxis constrainAxis;
    bool alignNow = false;
    std::uint64_t firstFrame = 0;
    Vec3 lastWorldTargetPosition{0};
    Vec3 lastScreenTargetPosition{0};
    TaskHandle alignRoutine;
};
