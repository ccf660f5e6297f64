#pragma once

#include "battle/presentation/UIFloatingText.h"
#include "engine/animation/Ease.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Color.h"
#include "engine/di/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "foundation/data/dice/DiceFaces.h"
#include "foundation/services/audio/AudioManager.h"
#include "foundation/services/audio/AudioReference.h"

namespace UI::Core::Abilities {

// Makes a flat die tumble, land, flash and, on its highest face, burn.
class DiceAnimator : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(UIFloatingText::Factory& textFactory, AudioManager& audio);

    // Over once the die has landed; the flash plays on.
    Task<> DoRoll(int result, CancellationToken skipToken);

    Task<> BumpDice(int result, CancellationToken skipToken);
    void FloatBumpText(bool max);

    // `odd` picks the side that it tilts to.
    void SetDie(int face, bool odd, bool showParticles, bool showTintedFace);
    void ResetRotator();

    // Back to the face and the place that it was made with.
    void Reset();

    void SetTint(Color color);
    void SetFaces(DiceFaces* faces) { diceFaces = faces; }

protected:
    void OnCreate() override;

private:
    void PutOutFire();
    void Flash();

    Ref<Image> imageDieIcon;
    Ref<Image> imageDieIconFlash;
    Ref<Image> imageDieFire;
    const Sprite* criticalFace = nullptr; // Without one, the fire image tints the ordinary picture.
    Ref<SceneObject> flame;               // Burns behind a die that has landed on its highest face.
    Ref<ParticleEmitter> particleSystemFire;
    Ref<RectTransform> _rectTransformRotator;
    DiceFaces* diceFaces = nullptr;
    int rollAmount = 0;
    float rollDuration = 0;
    float rollRotationOffset = 0;
    float rollPositionOffset = 0;
    float flashScale = 1;
    float flashDuration = 0;
    Ease flashScaleEasing = Ease::OutQuad;
    Ease flashColorEasing = Ease::OutQuad;
    bool addRotation = true;
    AudioReference* diceCritical = nullptr;

    UIFloatingText::Factory* floatingTextFactory = nullptr;
    AudioManager* audioManager = nullptr;

    const Sprite* firstFace = nullptr;
    Vec3 iconPlace{0};
};

} // namespace UI::Core::Abilities
