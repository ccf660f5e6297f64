#include "battle/presentation/FollowTargetUI.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace UI::Core::Character {

void FollowTargetUI::OnEnable() {
    cameraMoved = Subscribe(Engine::Phase(FramePhase::Cameras), [this] { Follow(); });
}

void FollowTargetUI::Follow() {
    if (target) {
        worldPos = target->Position();
    } else if (removeTargetless) {
        Object().Destroy();
        return;
    }
    if (!worldPos) {
        return;
    }
    // Most frames neither the target nor the camera has moved, and the widget is where it was put.
    if (const Vec3 onScreen(Vec2(cameraFacade->Camera().WorldToScreen(*worldPos)), 0);
        GetTransform().Position() != onScreen) {
        GetTransform().SetPosition(onScreen);
    }
}

} // namespace UI::Core::Character
