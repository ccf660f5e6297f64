#include "battle/presentation/FollowTargetUI.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace UI::Core::Character {

void FollowTargetUI::OnEnable() {
    cameraMoved = Subscribe(Engine::Phase(FramePhase::Cameras), &FollowTargetUI::Follow);
}

void FollowTargetUI::Follow() {
    if (target) {
        worldPos = target->Position();
    } else if (removeTargetless) {
        Object().Destroy();
        return;
    }
    if (worldPos) {
        GetTransform().SetPosition(Vec3(Vec2(cameraFacade->Camera().WorldToScreen(*worldPos)), 0));
    }
}

} // namespace UI::Core::Character
