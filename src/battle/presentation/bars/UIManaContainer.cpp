/*
 * Shows the hero's mana as an orb whose fill, number and flash follow the changes of his
 * ManaHandler. OnManaChanged animates a change while the orb is visible; while it is hidden, the
 * change is either kept for CheckPendingMana or shown without animation. The amount on display and
 * the amount still to be animated are stored separately, and they differ only while a hidden
 * change is waiting.
 */
#include "battle/presentation/bars/UIManaContainer.h"

#include "battle/rules/characters/ManaHandler.h"
#include "engine/animation/Tweens.h"
#include "engine/content/Fields.h"
#include "engine/scene/RectTransform.h"
#include "foundation/signals/ProjectSignals.h"

#include <fmt/format.h>

#include <algorithm>

namespace UI::Core::Character {

void UIManaContainer::Describe(Fields& fields) {
    fields.Required("textAmount", textAmount);
    fields.Required("imageFill", imageFill);
    fields.Required("imageFillOverlay", imageFillOverlay);
    fields.Required("imageFillOverlayMax", imageFillOverlayMax);
    fields.Required("flashFill", flashFill);
    fields.Optional("fillDuration", fillDuration);
    fields.Optional("flashFade", flashFade);
    fields.Optional("saveAnimationTillVisible", saveAnimationTillVisible);
    fields.Required("manaGainedSound", manaGainedSound);
}

void UIManaContainer::Construct(Container& container) {
    container.Inject(playerCharacter, tutorialState, signalBus, floatingTextFactory, audioManager);
}

// Not left to the first frame, which for a hidden bar comes only after the first turn has begun.
void UIManaContainer::OnCreate() {
    // The authored opacity is read before it is set to 0, since Animate needs it as the peak of
    // the flash.
    flashAlpha = flashFill->GetColor().a;
    flashFill->SetAlpha(0);
    imageFillOverlay->SetFillAmount(0);
    ShowAtOnce();
    Listen(playerCharacter->ManaHandler().onManaChanged, &UIManaContainer::OnManaChanged);
    Listen(signalBus->On<TurnStartedSignal>(), &UIManaContainer::Refresh);
}

void UIManaContainer::OnManaChanged(int amount, int difference) {
    // The old blink and overlay go first, even when the difference is zero. Animate puts them back
    // if a cost is still pending.
    overlayBlink.Kill();
    imageFillOverlay->SetFillAmount(0);
    if (difference == 0) {
        return;
    }
    if (Object().ActiveInHierarchy()) {
        Animate(difference);
    } else if (saveAnimationTillVisible) {
        // Only the latest amount is kept, so several hidden changes later play as one. Going from
        // 3 to 5 and then to 7 while hidden shows a single +4.
        pendingAnimationAmount = amount;
    } else {
        ShowAtOnce();
    }
}

void UIManaContainer::CheckPendingMana() {
    // The orb must already be active, or OnManaChanged would merely store the amount again.
    if (pendingAnimationAmount != currentAmount && Object().ActiveInHierarchy()) {
        audioManager->PlaySound(manaGainedSound);
        OnManaChanged(pendingAnimationAmount, pendingAnimationAmount - currentAmount);
    }
}

void UIManaContainer::Refresh() {
    Object().SetActive(tutorialState->IsComplete(ETutorialStep::FourthMetaTutorial));
}

float UIManaContainer::Fraction(int mana) const {
    // A maximum below 1 counts as 1, which avoids a division by zero.
    return static_cast<float>(mana) / static_cast<float>(std::max(playerCharacter->ManaHandler().MaxMana(), 1));
}

void UIManaContainer::ShowAtOnce() {
    // Both amounts are set together, so nothing is left waiting to be animated.
    pendingAnimationAmount = currentAmount = playerCharacter->ManaHandler().CurrentActualMana();
    imageFill->SetFillAmount(Fraction(currentAmount));
    textAmount->SetText(std::to_string(currentAmount));
}

void UIManaContainer::Animate(int difference) {
    const ManaHandler& mana = playerCharacter->ManaHandler();
    const int actual = mana.CurrentActualMana();
    textAmount->SetText(std::to_string(actual));
    // A fill still running from the last change is stopped, so that two tweens do not pull at the
    // same image.
    Tween::KillAll(*imageFill);
    Tweens::Fill(*imageFill, Fraction(actual), fillDuration);

    imageFillOverlayMax->SetFillAmount(Fraction(actual));
    if (mana.PendingManaCost() != 0) {
        // The overlay covers the share of the maximum that CurrentMana leaves open: with a
        // CurrentMana of 6 out of 10 it fills 0.4.
        imageFillOverlay->SetFillAmount(1 - Fraction(mana.CurrentMana()));
        overlayBlink = Tweens::Fade(*imageFillOverlay, 0, 0.5F).From(1).SetLoops(Tween::Forever, Tween::Loop::Yoyo);
    }

    Tween::KillAll(*flashFill);
    Tweens::Fade(*flashFill, flashAlpha, fillDuration).From(0);
    // The flash brightens while it fills, and only when it is full does it fade away over
    // flashFade.
    Tweens::Fill(*flashFill, 1, fillDuration).From(0).OnComplete([this] { Tweens::Fade(*flashFill, 0, flashFade); });

    // No number rises when the actual mana is unchanged, as when only the pending cost differs.
    // The format always writes the sign, so 3 becomes +3.
    if (currentAmount != actual) {
        RectTransform& label = textAmount->GetRectTransform();
        floatingTextFactory->Create(fmt::format("{:+}", difference), label, Math::Right * label.Size().x, true);
    }
    pendingAnimationAmount = currentAmount = actual;
}

} // namespace UI::Core::Character
