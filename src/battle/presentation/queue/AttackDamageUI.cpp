/*
 * Counts a shown number to its target one point at a time, with a sound for each step and a punch
 * of the text. The amount on show is kept between calls, so a new target carries on from the last
 * one, and Reset takes it back to a hidden zero. A count that finds the counter hidden slides it
 * in first.
 */
#include "battle/presentation/queue/AttackDamageUI.h"

#include "engine/animation/Ease.h"
#include "engine/animation/Tweens.h"
#include "engine/async/Wait.h"
#include "engine/content/Fields.h"
#include "engine/di/Container.h"
#include "engine/render/TextLayout.h"

namespace UI::Core::Abilities {

void AttackDamageUI::Describe(Fields& fields) {
    fields.Required("textAmount", textAmount);
    fields.Required("rectAmount", rectAmount);
    fields.Required("descriptionTxf", descriptionTxf);
    fields.Required("bgImage", bgImage);
    fields.Required("countSfx", countSfx);
    fields.Optional("fastCountInterval", fastCountInterval);
    fields.Optional("countInterval", countInterval);
    fields.Optional("punchOffset", punchOffset);
    fields.Optional("endPunchOffset", endPunchOffset);
    fields.Optional("endPunchDuration", endPunchDuration);
    fields.Optional("alignment", alignment);
}

void AttackDamageUI::Construct(Container& container) {
    container.Inject(audioManager);
}

void AttackDamageUI::OnCreate() {
    // The background is authored for the left side; a scale of -1 mirrors it for the right.
    bgImage->GetTransform().SetLocalScale({IsLeft() ? 1 : -1, 1, 1});
    for (const Ref<Label>& label : {textAmount, descriptionTxf}) {
        label->SetAlignment(IsLeft() ? TextAlignment::Left : TextAlignment::Right);
    }
}

Task<> AttackDamageUI::SetAmount(int newAmount, bool fast, CancellationToken skipToken) {
    // This stands outside the loop, so a count to the amount already held, such as 0 after Reset,
    // still brings the counter in.
    if (!Object().ActiveSelf()) {
        Appear(skipToken);
    }
    while (currentAmount != newAmount) {
        currentAmount += newAmount > currentAmount ? 1 : -1;
        textAmount->SetText(std::to_string(currentAmount));
        // After a skip the remaining steps still run and set the text, but silently, so their
        // sounds don't pile up.
        if (!skipToken.IsCancelled()) {
            audioManager->PlaySound(countSfx);
        }

        if (!fast) {
            Tweens::PunchPosition(*rectAmount, Vec3(punchOffset, 0), countInterval).CompleteOn(skipToken);
            co_await Delay(countInterval, skipToken);
        } else if (currentAmount != newAmount) {
            // The fast count waits only between steps: from 0 to 3 it waits twice, then punches
            // once at the end. That punch is not awaited, so the task ends while it may still be
            // moving.
            co_await Delay(fastCountInterval, skipToken);
        } else {
            Tweens::PunchPosition(*rectAmount, Vec3(endPunchOffset, 0), endPunchDuration).CompleteOn(skipToken);
        }
    }
}

void AttackDamageUI::Reset() {
    currentAmount = 0;
    textAmount->SetText("0");
    Object().SetActive(false);
}

void AttackDamageUI::Appear(const CancellationToken& skipToken) {
    // The resting place is read only when the tween is built. Read again in mid-slide, it would be
    // off by the distance still to go, and the counter would settle in the wrong spot.
    if (!appearTween.IsActive()) {
        const Vec2 rest = GetRectTransform().AnchoredPosition();
        appearTween = Tweens::MoveAnchored(GetRectTransform(), rest, AbilityUI::SlideTime)
                          .From(rest + TweenDir() * AbilityUI::SlideDistance)
                          .SetEase(Ease::OutExpo)
                          .Keep();
    }
    appearTween.Restart();
    appearTween.CompleteOn(skipToken);
    Object().SetActive(true);
}

} // namespace UI::Core::Abilities
