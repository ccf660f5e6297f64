/*
 * Draws an amount as the width of a fill, with a slower flash bar behind it and a blinking part
 * for a pending loss. Initialize must run first, because it records the full width that every
 * later fraction is multiplied by. TweenAmount then moves the bar, and SetPending marks a part of
 * it until ResetPending or the next change.
 */
#include "battle/presentation/bars/FillableBar.h"

#include "engine/animation/Tweens.h"
#include "engine/async/Wait.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace UI::Core::Character {

namespace {

// A maximum of zero or less gives an empty bar rather than a division by zero.
float Fraction(int amount, int maxAmount) {
    return maxAmount > 0 ? Math::Clamp01(static_cast<float>(amount) / static_cast<float>(maxAmount)) : 0;
}

} // namespace

void FillableBar::Describe(Fields& fields) {
    fields.Required("rectFill", rectFill);
    fields.Required("rectFillImage", rectFillImage);
    fields.Optional("rectFillFlash", rectFillFlash);
    fields.Required("imgPending", imgPending);
    fields.Required("textAmount", textAmount);
    fields.Optional("flashDelay", flashDelay);
    fields.Optional("flashDuration", flashDuration);
}

void FillableBar::Initialize(int currentAmount, int maxAmount) {
    // A bar that is bound a second time may no longer be full.
    defaultWidth = std::max(defaultWidth, rectFill->Size().x);
    SetFill(rectFill, Fraction(currentAmount, maxAmount));
    // SetFill clamps the fraction, so the inset cannot make the width of an empty bar negative.
    SetFill(rectFillFlash, Fraction(currentAmount, maxAmount) - FlashInset);
    SetCurrentAmountText(currentAmount);
    ResetPending();
}

void FillableBar::SetFill(Ref<RectTransform> rect, float fraction) const {
    // The flash bar is optional, so a missing rectangle is skipped here for all callers.
    if (rect) {
        rect->SetSize({defaultWidth * Math::Clamp01(fraction), rect->Size().y});
    }
}

void FillableBar::SetCurrentAmountText(int amount) {
    textAmount->SetText(std::to_string(std::max(amount, 0)));
}

void FillableBar::SetPending(int maxAmount, int pendingAmount) {
    ResetPending();
    if (pendingAmount != 0) {
        SetFill(&imgPending->GetRectTransform(),
                std::min(Fraction(pendingAmount, maxAmount), rectFill->Size().x / defaultWidth));
        pendingBlink = Tweens::Fade(*imgPending, 0, 0.5F).From(1).SetLoops(Tween::Forever, Tween::Loop::Yoyo);
    }
}

void FillableBar::ResetPending() {
    pendingBlink.Kill();
    SetFill(&imgPending->GetRectTransform(), 0);
}

Task<> FillableBar::TweenAmount(int currentAmount, int targetAmount, int maxAmount,
                                std::function<void()> preBarFlashAction, CancellationToken skipToken) {
    // For a drop from 20 to 12 of 20, the fill jumps from 1 to 0.6 at once. The flash bar waits
    // for flashDelay, passes 0.8 halfway through flashDuration and comes to rest at 0.59.
    const float from = Fraction(currentAmount, maxAmount);
    const float to = Fraction(targetAmount, maxAmount);
    ResetPending();
    SetCurrentAmountText(targetAmount);
    SetFill(rectFill, to);
    if (preBarFlashAction) {
        preBarFlashAction();
    }

    co_await Delay(flashDelay, skipToken);
    // A duration of zero never enters the loop, so nothing is divided by it. A cancelled token
    // ends the loop early, and the line after it still puts the flash bar in its final place.
    for (float elapsed = 0; elapsed < flashDuration && !skipToken.IsCancelled(); elapsed += Time::Delta()) {
        SetFill(rectFillFlash, glm::mix(from, to, elapsed / flashDuration));
        co_await NextFrame();
    }
    SetFill(rectFillFlash, to - FlashInset);
}

} // namespace UI::Core::Character
