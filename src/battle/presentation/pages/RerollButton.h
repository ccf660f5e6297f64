/*
 * Offers the reroll to the player and tracks what is left of it. A started turn supplies the
 * result, whose rerolls are taken from the inventory's limit to give the count and the sprite. An
 * attempt must pass the gate, then the count, then the locks before a signal asks for the ability.
 */
#pragma once

#include "battle/presentation/UIFloatingText.h"
#include "battle/presentation/pages/PlayerTurnGate.h"
#include "battle/rules/abilities/Abilities.h"
#include "battle/rules/abilities/Ability.h"
#include "battle/rules/abilities/OverallAbilityResult.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "foundation/data/hero/PlayerInventory.h"
#include "foundation/services/audio/AudioManager.h"
#include "foundation/services/audio/AudioReference.h"
#include "foundation/signals/ProjectSignals.h"

#include <memory>
#include <string>

namespace UI::Core::Character {

// Rolls the hero's unlocked dice again, and shows how often that can still be done this turn.
class RerollButton : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

    Ref<::Button> Button() const { return button; }

    // Public, so that a reroll can be tried without the button; the same checks apply.
    void AttemptReroll();

protected:
    void OnCreate() override;

private:
    void OnTurnStarted(const TurnStartedSignal& signal);
    void UpdateChargeCount(OverallAbilityResult& overall);
    void Refuse(std::string_view reason);

    Ref<Label> chargeCount;
    Ref<::Button> button;
    Ref<Image> imageButton;
    const Sprite* spriteActive = nullptr;
    const Sprite* spriteInactive = nullptr;
    Ability* RerollAbility = nullptr;
    AudioReference* refusalSfx = nullptr;

    PlayerInventory* playerInventory = nullptr;
    SignalBus* signalBus = nullptr;
    Abilities::UIFloatingText::Factory* floatingTextFactory = nullptr;
    AudioManager* audioManager = nullptr;
    PlayerTurnGate* gate = nullptr;

    // Shared, so that the latest result stays alive for taps that come between signals.
    std::shared_ptr<OverallAbilityResult> lastResult;
    // Stays false until the first turn, which keeps AttemptReroll from reading an empty
    // lastResult.
    bool hasRerolls = false;
    // Holds one subscription; the next turn's replaces it.
    Subscription rerolled;
};

} // namespace UI::Core::Character
