/*
 * Animates one die: it flickers through random faces, lands on a result given from outside and
 * burns when that is the highest face. Initialize must come before a roll, because a critical
 * landing needs the audio manager and the bump text needs its factory. DoRoll and BumpDice both
 * set the picture through SetDie, which also chooses the tilt and lights the fire. The roll shakes
 * the rotator while the bump moves the icon itself, so Reset has to restore both.
 */
#include "battle/presentation/dice/DiceAnimator.h"

#include "engine/animation/Tween.h"
#include "engine/animation/Tweens.h"
#include "engine/async/Wait.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteField.h"

namespace UI::Core::Abilities {

void DiceAnimator::Describe(Fields& fields) {
    fields.Required("imageDieIcon", imageDieIcon);
    fields.Required("imageDieIconFlash", imageDieIconFlash);
    fields.Required("imageDieFire", imageDieFire);
    fields.Optional("criticalFace", criticalFace);
    fields.Optional("flame", flame);
    fields.Optional("particleSystemFire", particleSystemFire);
    fields.Required("_rectTransformRotator", _rectTransformRotator);
    fields.Required("diceFaces", diceFaces);
    fields.Optional("rollAmount", rollAmount);
    fields.Optional("rollDuration", rollDuration);
    fields.Optional("rollRotationOffset", rollRotationOffset);
    fields.Optional("rollPositionOffset", rollPositionOffset);
    fields.Optional("flashScale", flashScale);
    fields.Optional("flashDuration", flashDuration);
    fields.Optional("flashScaleEasing", flashScaleEasing);
    fields.Optional("flashColorEasing", flashColorEasing);
    fields.Optional("addRotation", addRotation);
    fields.Required("diceCritical", diceCritical);
}

void DiceAnimator::OnCreate() {
    // Remembers the authored picture and place before any animation changes them, for Reset to
    // return to.
    firstFace = imageDieIcon->GetSprite();
    iconPlace = imageDieIcon->GetTransform().LocalPosition();
}

void DiceAnimator::Reset() {
    ResetRotator();
    // The tween is killed before the icon is put back, or a running bump would go on moving it.
    Tween::KillAll(imageDieIcon->GetTransform());
    imageDieIcon->GetTransform().SetLocalPosition(iconPlace);
    imageDieIcon->SetSprite(firstFace);
    Tween::KillAll(*imageDieIconFlash);
    Tween::KillAll(imageDieIconFlash->GetTransform());
}

void DiceAnimator::Initialize(UIFloatingText::Factory& textFactory, AudioManager& audio) {
    floatingTextFactory = &textFactory;
    audioManager = &audio;
    imageDieIconFlash->SetEnabled(false);
    PutOutFire();
}

Task<> DiceAnimator::DoRoll(int result, CancellationToken skipToken) {
    // Carries on the alternating tilt of the flicker. With 5 faces the last one has index 4 and
    // tilts to the even side, so the result lands on the odd side.
    const bool landsOdd = rollAmount % 2 != 0;
    // The fire of an earlier critical result must not burn on through the new roll.
    PutOutFire();
    // A roll that is skipped before it starts goes straight to its result, with the critical
    // effects but without shake or flash.
    if (skipToken.IsCancelled()) {
        SetDie(result, landsOdd, true, true);
        co_return;
    }

    ResetRotator();
    Tweens::PunchPosition(*_rectTransformRotator, Math::Right * rollPositionOffset, rollDuration)
        .SetEase(Ease::OutElastic);
    // The roll's time is shared equally among the faces. Without any faces it is 0 rather than a
    // division by zero.
    const float faceTime = rollAmount > 0 ? rollDuration / static_cast<float>(rollAmount) : 0;
    for (int i = 0; i < rollAmount; ++i) {
        // Passing faces show no particles, so a highest face that merely flickers by makes no
        // sound and lights no flame.
        SetDie(Random::Cosmetic().Range(1, diceFaces->Count() + 1), i % 2 != 0, false, true);
        co_await Delay(faceTime, skipToken);
    }
    SetDie(result, landsOdd, true, true);
    co_await Delay(faceTime, skipToken);
    // The flash copies the icon's current sprite, so it must come after the result has been set.
    Flash();
}

Task<> DiceAnimator::BumpDice(int result, CancellationToken skipToken) {
    const Tween bump = Tweens::PunchPosition(imageDieIcon->GetTransform(), Math::Up * rollPositionOffset, rollDuration)
                           .SetEase(Ease::OutElastic);
    // A bump has no flicker to alternate with, so the parity of the result chooses the side of the
    // tilt.
    SetDie(result, result % 2 != 0, true, true);
    co_await bump.CompleteOn(skipToken);
}

void DiceAnimator::FloatBumpText(bool max) {
    floatingTextFactory->Create(max ? "MAX" : "+1", imageDieIcon->GetRectTransform(), Vec3(0), true);
}

void DiceAnimator::SetDie(int face, bool odd, bool showParticles, bool showTintedFace) {
    // Faces count from 1 and the pictures from 0: on a die with six faces, a 6 shows item 5 and is
    // critical. The face must lie between 1 and the number of faces.
    const Sprite* picture = diceFaces->Item(face - 1);
    imageDieIcon->SetSprite(picture);
    // The size of the tilt is random and its direction is given, so consecutive faces lean
    // opposite ways by varying amounts.
    const float tilt = addRotation ? Random::Cosmetic().Range(0.0F, rollRotationOffset) : 0;
    _rectTransformRotator->SetLocalRotation(glm::angleAxis(glm::radians(odd ? tilt : -tilt), Math::Forward));

    const bool critical = face == diceFaces->Count();
    // Without a critical face of its own, the fire image repeats the ordinary picture.
    imageDieFire->SetSprite(criticalFace != nullptr ? criticalFace : picture);
    imageDieFire->SetEnabled(critical && showTintedFace);
    if (critical && showParticles) {
        audioManager->PlaySound(diceCritical);
        if (flame) {
            flame->SetActive(true);
        }
        if (particleSystemFire) {
            particleSystemFire->Play();
        }
    }
}

void DiceAnimator::ResetRotator() {
    // The shake is stopped before the position is cleared. The rotation is cleared as well,
    // because SetDie leaves the die tilted.
    Tween::KillAll(*_rectTransformRotator);
    _rectTransformRotator->SetLocalPosition(Vec3(0));
    _rectTransformRotator->SetLocalRotation(Math::NoRotation);
}

void DiceAnimator::SetTint(Color color) {
    imageDieIcon->SetColor(color);
    // The fire image gets the same colour, so the die keeps its tint on a critical face.
    imageDieFire->SetColor(color);
}

void DiceAnimator::PutOutFire() {
    imageDieFire->SetEnabled(false);
    if (flame) {
        flame->SetActive(false);
    }
    if (particleSystemFire) {
        particleSystemFire->Stop();
    }
}

void DiceAnimator::Flash() {
    Image& flash = *imageDieIconFlash;
    // The colour tween belongs to the image and the scale tween to its transform, so each has to
    // be killed separately.
    Tween::KillAll(flash);
    Tween::KillAll(flash.GetTransform());
    flash.SetEnabled(true);
    flash.SetSprite(imageDieIcon->GetSprite());
    Tweens::Tint(flash, Color::White().WithAlpha(0), flashDuration).From(Color::White()).SetEase(flashColorEasing);
    // Grows from the icon's own scale, so the flash starts exactly over the die and spreads
    // outwards as it fades.
    Tweens::Scale(flash.GetTransform(), Vec3(flashScale), flashDuration)
        .From(imageDieIcon->GetTransform().LocalScale())
        .SetEase(flashScaleEasing);
}

} // namespace UI::Core::Abilities
