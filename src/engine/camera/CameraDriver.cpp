/*
 * Turns the best enabled virtual camera into the position, rotation and field of view of the real
 * Camera, once per Cameras phase. RunFrame ages the shakes, asks VirtualCamera for the best one,
 * switches to it if it is not already shown, and then blends from the shot kept in blendStart
 * towards the new one. The length of liveCameras doubles as the blend's state: more than one entry
 * means that a blend is running.
 */
#include "engine/camera/CameraDriver.h"

#include "engine/content/Fields.h"
#include "engine/render/ActiveList.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

#include <numbers>

CameraDriver* CameraDriver::FirstActive() {
    const auto drivers = ActiveList<CameraDriver>::All();
    return drivers.empty() ? nullptr : drivers.front();
}

void CameraDriver::Blend::Describe(Fields& fields) {
    fields.Optional("from", from);
    fields.Optional("to", to);
    fields.Required("time", time);
    fields.Optional("ease", ease);
}

void CameraDriver::Describe(Fields& fields) {
    fields.Optional("blendTime", defaultBlend.time);
    fields.Optional("blendEase", defaultBlend.ease);
    fields.Optional("blends", blends);
}

void CameraDriver::OnValidate(Validation& validation) {
    validation.Check(GetComponent<Camera>() != nullptr, "a CameraDriver needs a Camera on its object");
}

void CameraDriver::OnEnable() {
    camera = GetComponent<Camera>();
    ActiveList<CameraDriver>::Add(this);
    phase = Subscribe(Engine::Phase(FramePhase::Cameras), &CameraDriver::RunFrame);
}

void CameraDriver::OnDisable() {
    // With the list cleared, the first camera after enabling again has nothing to blend from, and
    // cuts.
    phase.End();
    liveCameras.clear();
    shakes.clear();
    ActiveList<CameraDriver>::Remove(this);
}

void CameraDriver::RunFrame() {
    // Advanced before the early return, so that shakes run out even while there is no camera to
    // show them.
    const Vec3 shake = AdvanceShakes(Time::Delta());
    VirtualCamera* best = VirtualCamera::Best();
    if (best == nullptr || !camera) {
        liveCameras.clear();
        return;
    }
    if (liveCameras.empty() || liveCameras.back().Get() != best) {
        SwitchTo(*best);
    }

    // Given before Aim, so that HalfExtent is asked of a camera with this shot's field of view,
    // not the blended one left by the last frame.
    camera->fieldOfView = best->fieldOfView;
    shot = best->Aim(camera->HalfExtent());
    blendAge += Time::Delta();
    // The start is fixed but the end is aimed anew in each frame, so the incoming camera may move
    // meanwhile. With a time of 2 and an age of 0.5, the ease is given 0.25.
    if (IsBlending() && blendAge < blend->time) {
        const float t = Eased(blend->ease, blendAge / blend->time);
        shot = {glm::mix(blendStart.position, shot.position, t), Math::Slerp(blendStart.rotation, shot.rotation, t),
                std::lerp(blendStart.fieldOfView, shot.fieldOfView, t)};
    } else if (IsBlending()) {
        // Leaves just the camera that is shown, which ends the blend.
        liveCameras.erase(liveCameras.begin(), liveCameras.end() - 1);
    }
    camera->fieldOfView = shot.fieldOfView;
    // A shake is given in the picture's axes, so it is turned with the shot.
    GetTransform().SetPosition(shot.position + shot.rotation * shake);
    GetTransform().SetRotation(shot.rotation);
}

void CameraDriver::SwitchTo(VirtualCamera& incoming) {
    VirtualCamera* outgoing = liveCameras.empty() ? nullptr : liveCameras.back().Get();
    if (outgoing != nullptr) {
        // Must come before BlendTo, which matches against liveName. If the outgoing camera is
        // gone, the name noted at its switch serves.
        liveName = outgoing->Name();
    }
    blend = &BlendTo(incoming);
    // The shot last shown, without its shake. If a blend was still running, the new one sets out
    // from its midway point instead of jumping.
    blendStart = shot;
    blendAge = 0;
    // Emptying the list before the new camera is added leaves one entry, so RunFrame sees no blend
    // and cuts.
    if (blend->time <= 0 || liveScene.Get() != &incoming.Object().GetScene()) {
        liveCameras.clear();
    }
    liveCameras.emplace_back(&incoming);
    liveName = incoming.Name();
    liveScene = &incoming.Object().GetScene();
    Log::Guard([&] { onCameraActivated.Raise(&incoming, outgoing); });
}

const CameraDriver::Blend& CameraDriver::BlendTo(const VirtualCamera& incoming) const {
    // The first match wins, so an entry with names has to stand before a "*" that would cover it.
    const auto found = std::ranges::find_if(blends, [&](const Blend& custom) {
        return (custom.from == "*" || custom.from == liveName) && (custom.to == "*" || custom.to == incoming.Name());
    });
    return found != blends.end() ? *found : defaultBlend;
}

void CameraDriver::AddShake(const Shake& shake) {
    shakes.push_back(shake);
}

Vec3 CameraDriver::AdvanceShakes(float seconds) {
    // Those about to end go first, which keeps `left` above 0 and a duration of 0 out of the
    // division.
    std::erase_if(shakes, [seconds](const Shake& shake) { return shake.age + seconds >= shake.duration; });
    Vec3 sum(0);
    float limit = 0;
    for (Shake& shake : shakes) {
        shake.age += seconds;
        // The swing fades with the square of the time left: halfway through, a quarter of the
        // amplitude remains.
        const float left = 1 - shake.age / shake.duration;
        sum += shake.amplitude * left * left * std::sin(2 * std::numbers::pi_v<float> * shake.frequency * shake.age);
        limit = std::max(limit, glm::length(shake.amplitude));
    }
    // Keeps the sum's direction but caps its length: shakes of 0.3 and 0.2 together reach 0.3 at
    // most.
    return Math::Normalized(sum) * std::min(glm::length(sum), limit);
}
