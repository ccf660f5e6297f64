#pragma once

#include "battle/presentation/UIFloatingText.h"
#include "battle/rules/characters/PlayerCharacter.h"
#include "engine/animation/Tween.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/data/progress/TutorialState.h"
#include "foundation/services/audio/AudioManager.h"
#include "foundation/services/audio/AudioReference.h"

namespace UI::Core::Character {

// The hero's mana orb. What the powers switched on would cost blinks in it, and a gain can wait until it is seen.
class UIManaContainer : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

    // Whether the power bar has finished appearing.
    bool FullyVisible() const { return fullyVisible; }
    void SetFullyVisible(bool value) { fullyVisible = value; }

    void OnManaChanged(int amount, int difference);

    // Plays the change that came while the orb was hidden.
    void CheckPendingMana();

    // The orb stays away until the player has a power to spend it on.
    void Refresh();

protected:
    void OnCreate() override;

private:
    float Fraction(int mana) const;
    void ShowAtOnce();
    void Animate(int difference);

    Ref<Label> textAmount;
    Ref<Image> imageFill;
    Ref<Image> imageFillOverlay;
    Ref<Image> imageFillOverlayMax;
    Ref<Image> flashFill;
    float fillDuration = 0;
    float flashFade = 0;
    bool saveAnimationTillVisible = false;
    AudioReference* manaGainedSound = nullptr;

    PlayerCharacter* playerCharacter = nullptr;
    TutorialState* tutorialState = nullptr;
    SignalBus* signalBus = nullptr;
    Abilities::UIFloatingText::Factory* floatingTextFactory = nullptr;
    AudioManager* audioManager = nullptr;

    int pendingAnimationAmount = 0;
    int currentAmount = 0;
    float flashAlpha = 1;
    Tween overlayBlink;
    bool fullyVisible = false;
};

} // namespace UI::Core::Character
