#pragma once

#include "engine/animation/Ease.h"
#include "engine/camera/VirtualCamera.h"

#include <span>

class Camera;
class Scene;

// Puts the Camera on its object where the live virtual camera stands, blends when another takes over, and shakes it.
// Without a virtual camera it leaves the camera alone. Between cameras of different scenes it always cuts.
class CameraDriver : public Component {
public:
    // A swing across the picture that dies down.
    struct Shake {
        Vec3 amplitude{0};
        float duration = 0;
        float frequency = 0;
        float age = 0;
    };

    // Null if none is enabled.
    static CameraDriver* FirstActive();

    void Describe(Fields& fields) override;
    void OnValidate(Validation& validation) override;

    // Those that a blend is leaving, then the one that is shown. Some may have been destroyed.
    std::span<const Ref<VirtualCamera>> LiveCameras() const { return liveCameras; }
    bool IsBlending() const { return liveCameras.size() > 1; }

    // However many overlap, they move the camera no farther than the strongest alone would.
    void AddShake(const Shake& shake);

    // The camera that goes live, and the one that it takes over from, which is null if there is none any more.
    Event<VirtualCamera*, VirtualCamera*> onCameraActivated;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // How to get from one camera to another, by their names; "*" is any. A time of 0 cuts.
    struct Blend {
        void Describe(Fields& fields);

        std::string from = "*";
        std::string to = "*";
        float time = 0;
        Ease ease = Ease::InOutSine;
    };

    void RunFrame();
    void SwitchTo(VirtualCamera& incoming);
    const Blend& BlendTo(const VirtualCamera& incoming) const;
    Vec3 AdvanceShakes(float seconds);

    Blend defaultBlend{.time = 2};
    std::vector<Blend> blends;

    Ref<Camera> camera;
    Subscription phase;
    std::vector<Ref<VirtualCamera>> liveCameras;
    // Noted down, as the live camera may be gone by the time another takes over.
    std::string liveName;
    Ref<Scene> liveScene;
    Shot shot;
    Shot blendStart;
    const Blend* blend = &defaultBlend;
    float blendAge = 0;
    std::vector<Shake> shakes;
};
