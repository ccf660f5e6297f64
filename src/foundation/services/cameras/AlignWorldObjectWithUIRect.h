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

        bool x() const { return _x; }
        bool y() const { return _y; }
        bool z() const { return _z; }

    private:
        bool _x = false;
        bool _y = false;
        bool _z = false;
    };

    void Describe(Fields& fields) override;
    void Construct(Container& container) override { container.Inject(_cameraFacade); }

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

    Cameras::CameraFacade* _cameraFacade = nullptr;
    bool _runImmediately = false;
    bool _runContinuously = false;
    Ref<Transform> _worldTarget;
    Ref<RectTransform> _screenTarget;
    Ref<Transform> _offsetCameraContainer;
    float _alignmentTime = 1;
    Curve _alignmentCurve{Ease::Linear};
    ConstrainAxis _constrainAxis;
    bool _alignNow = false;
    std::uint64_t firstFrame = 0;
    Vec3 _lastWorldTargetPosition{0};
    Vec3 _lastScreenTargetPosition{0};
    TaskHandle _alignRoutine;
};
