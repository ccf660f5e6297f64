/*
 * Shows one guide step per DisplayGuideHandSignal: it places the hand, loops a tap or a drag, and
 * limits taps to the allowed targets. A coroutine then waits for the signal's clear condition,
 * tears all of this down and fires DismissGuideHandSignal. The loop is endless, so that coroutine
 * is what stops it.
 */
#include "battle/presentation/tutorial/UIGuideHand.h"

#include "engine/animation/Tweens.h"
#include "engine/di/Container.h"
#include "foundation/services/utility/Placement.h"

namespace UI::Forms {

void UIGuideHand::Describe(Fields& fields) {
    UIForm::Describe(fields);
    fields.Required("blocker", blocker);
    fields.Required("rectTransformHand", rectTransformHand);
    fields.Required("animationHand", animationHand);
    fields.Optional("handMovementVelocity", handMovementVelocity);
    fields.Optional("loopDelay", loopDelay);
}

void UIGuideHand::Construct(Container& container) {
    container.Inject(signalBus, cameraFacade);
}

Vec2 UIGuideHand::GetLocalHandPosition(RelativePlacement placement, Transform& target, Vec2 offset) const {
    return Utility::PointBeside(target, placement, GetRectTransform(), cameraFacade->Camera()) + offset;
}

void UIGuideHand::OnCreate() {
    UIForm::OnCreate();
    Listen(signalBus->On<DisplayGuideHandSignal>(), &UIGuideHand::DisplayGuideHand);
}

void UIGuideHand::DisplayGuideHand(const DisplayGuideHandSignal& signal) {
    // Both an empty getter and a getter that returns null count as no target. The dismissal is
    // fired at once, so whoever waits for the end of the step still hears it.
    const Ref<Transform> target = signal.TargetTransform ? signal.TargetTransform() : nullptr;
    if (!target) {
        signalBus->Fire<DismissGuideHandSignal>();
        return;
    }
    step = signal;
    RectTransform& hand = *rectTransformHand;
    const Quat rotation = Math::Euler({0, 0, signal.Rotation});
    hand.SetLocalScale({signal.Mirror ? -1 : 1, 1, 1});
    hand.SetLocalRotation(rotation);
    hand.Object().SetActive(true);
    SetVisibility(true, false);

    // Placement and offset are captured by value because the tween calls this on later frames,
    // when the signal may be gone.
    const auto beside = [this, placement = signal.RelativePlacement, offset = signal.Offset](Transform& transform) {
        return Vec3(GetLocalHandPosition(placement, transform, offset), 0);
    };
    const Vec3 handPosition = beside(*target);
    hand.SetLocalPosition(handPosition);

    Sequence gesture(*this);
    const Ref<Transform> from = signal.FromTransform ? signal.FromTransform() : nullptr;
    if (from) {
        animationHand->Stop();
        animationHand->Rewind();
        // Speed stays constant whatever the distance: 300 units at a velocity of 600 give a
        // duration of 0.5.
        const float duration = glm::distance(beside(*from), handPosition) / handMovementVelocity;
        // Both ends may move meanwhile: the dice close ranks when one leaves the tray.
        const auto drag = [&hand, beside, from, target](float progress) {
            if (from && target) {
                hand.SetLocalPosition(Math::Lerp(beside(*from), beside(*target), progress));
            }
        };
        // The tween runs a plain progress from 0 to 1 instead of a fixed path, so drag can work
        // out both ends anew at each step.
        gesture.Append(Tweens::Value<float>(
                           hand, [] { return 0.0F; }, drag, 1.0F, duration))
            .Join(Tweens::RotateLocal(hand, rotation, duration).From(Math::Euler({0, 0, signal.FromRotation})));
    } else {
        animationHand->Play();
        // Runs again at the start of each loop, so the hand catches up with a target that has
        // moved.
        gesture.AppendCallback([&hand, beside, target] {
            if (target) {
                hand.SetLocalPosition(beside(*target));
            }
        });
    }
    handTween = gesture.AppendInterval(loopDelay).SetLoops(Tween::Forever);

    std::vector<Ref<Transform>> allowed = signal.AdditionalTargets;
    // A drag begins on the source, so that is what must accept the touch; a tap step allows the
    // target itself.
    allowed.push_back(from ? from : target);
    blocker->SetTargets(std::move(allowed));
    Start(WaitForClearCondition(signal.ClearCondition));
}

Task<> UIGuideHand::WaitForClearCondition(std::function<bool()> condition) {
    co_await WaitUntil(std::move(condition));
    handTween.Kill();
    step.reset();
    // A second tap on the old target could undo the step, such as by closing the ring that it opened.
    blocker->SetTargets({});
    rectTransformHand->Object().SetActive(false);
    SetVisibility(false, false);
    // Fired last, so a listener that answers with the next step does not have its hand hidden by
    // this cleanup.
    signalBus->Fire<DismissGuideHandSignal>();
}

} // namespace UI::Forms
