/*
 * While enabled, gives each listed building a receptacle, has the tray show its stored dice, and
 * passes signals on: claimed spoils become new dice, a grabbed die sets the highlights and a
 * dropped one clears them. In the cameras phase FollowCamera copies the main camera's pose and
 * places the tray. OnDisable takes the receptacles and shown dice away again, unless the object is
 * dying.
 */
#include "meta/dice/MetaDiceAllocation.h"

#include "engine/content/Fields.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "foundation/services/audio/AudioManager.h"
#include "foundation/signals/MetaSignals.h"

namespace Meta {

void MetaDiceAllocation::Describe(Fields& fields) {
    fields.Required("diceReceptacleTemplate", diceReceptacleTemplate);
    fields.Required("transformDiceAllocationCamera", transformDiceAllocationCamera);
    fields.Required("metaDiceTray", metaDiceTray);
    fields.Required("trayScreenTarget", trayScreenTarget);
    fields.Required("transformReceptacles", transformReceptacles);
    fields.Required("buildings", buildings);
    fields.Optional("offsetReceptacle", offsetReceptacle);
}

void MetaDiceAllocation::Construct(Container& container) {
    container.Inject(signalBus, audioManager, flyByHelper);
}

void MetaDiceAllocation::OnEnable() {
    for (const Ref<Building>& building : buildings) {
        MetaDiceReceptacle& receptacle = diceReceptacleTemplate.Instantiate(*transformReceptacles);
        // Placed before Set, which adds the receptacle's own offset to the position it finds.
        receptacle.GetTransform().SetPosition(building->GetTransform().Position() + offsetReceptacle);
        receptacle.Set(*building, *audioManager, *flyByHelper);
        receptacleList.emplace_back(&receptacle);
    }
    metaDiceTray->Set();

    whileEnabled.push_back(
        Subscribe(signalBus->On<OnBattleSpoilsClaimedSignal>(), [this] { return metaDiceTray->CreateNewDice(); }));
    whileEnabled.push_back(
        Subscribe(signalBus->On<MetaDiceGrabbedSignal>(), [this](const MetaDiceGrabbedSignal& signal) {
            for (const auto& receptacle : receptacleList) {
                receptacle->SetHighlight(*signal.Die);
            }
        }));
    whileEnabled.push_back(Subscribe(signalBus->On<MetaDiceDroppedSignal>(), [this] {
        for (const auto& receptacle : receptacleList) {
            receptacle->UnsetHighlight();
        }
    }));
    whileEnabled.push_back(Subscribe(Engine::Phase(FramePhase::Cameras), &MetaDiceAllocation::FollowCamera));
}

void MetaDiceAllocation::OnDisable() {
    Log::Info("Removing allocation spots");
    // Ended first, so that no signal reaches a receptacle that is being destroyed.
    whileEnabled.clear();
    if (Object().IsDying()) {
        // The receptacles and the dice are going with the scene.
        return;
    }
    // The exchange leaves the member empty, so the next OnEnable starts a fresh list.
    for (const auto& receptacle : std::exchange(receptacleList, {})) {
        receptacle->Object().Destroy();
    }
    metaDiceTray->Unset();
}

void MetaDiceAllocation::FollowCamera() const {
    const Camera& camera = *Camera::Main();
    const Transform& eye = camera.GetTransform();
    transformDiceAllocationCamera->SetPosition(eye.Position());
    transformDiceAllocationCamera->SetRotation(eye.Rotation());

    Transform& tray = metaDiceTray->GetTransform();
    // The target gives the screen x and y, the tray's local z the depth.
    tray.SetPosition(camera.ScreenToWorld(Vec3(Vec2(trayScreenTarget->Position()), tray.LocalPosition().z)));
    // Depends on the position just set. Only the turn about y is dropped: a facing of (20, 35, 0)
    // gives (20, 0, 0), so the tray tilts but does not turn sideways.
    const Vec3 facing = Math::EulerAngles(Math::LookRotation(tray.Position() - eye.Position()));
    tray.SetRotation(Math::Euler({facing.x, 0, facing.z}));
}

} // namespace Meta
