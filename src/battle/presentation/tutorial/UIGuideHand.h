#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tween.h"
#include "engine/di/SignalBus.h"
#include "foundation/services/TapHandlers.h"
#include "foundation/services/cameras/CameraFacade.h"
#include "foundation/signals/ProjectSignals.h"
#include "ui-framework/UIForm.h"

namespace UI::Forms {

// The pointing hand of the village's guides. It taps at a target, or drags towards one, and lets the player's own
// taps through to that alone until the step is done.
class UIGuideHand : public Orrelin::UI::UIForm {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

    Vec2 GetLocalHandPosition(RelativePlacement placement, Transform& target, Vec2 offset) const;

    // The step that is being shown, or null.
    const DisplayGuideHandSignal* Step() const { return step ? &*step : nullptr; }

protected:
    void OnCreate() override;

private:
    void DisplayGuideHand(const DisplayGuideHandSignal& signal);
    Task<> WaitForClearCondition(std::function<bool()> condition);

    Ref<Utility::TutorialTapHandler> blocker;
    Ref<RectTransform> rectTransformHand;
    Ref<ClipPlayer> animationHand;
    float handMovementVelocity = 600;
    float loopDelay = 0;

    SignalBus* signalBus = nullptr;
    Cameras::CameraFacade* cameraFacade = nullptr;
    std::optional<DisplayGuideHandSignal> step;
    Tween handTween;
};

} // namespace UI::Forms
