/*
 * Declares the button for one equipped spell, which holds that spell, its toggle and artwork, and
 * the two flags that help decide whether a tap counts. Signals drive the private handlers, while
 * the public getters only report the current state.
 */
#pragma once

#include "battle/presentation/UIFloatingText.h"
#include "battle/presentation/pages/PlayerTurnGate.h"
#include "battle/rules/characters/PlayerCharacter.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/data/hero/Spells.h"
#include "foundation/services/audio/AudioManager.h"
#include "foundation/services/audio/AudioReference.h"
#include "foundation/signals/ProjectSignals.h"

#include <string>
#include <vector>

namespace UI::Core::Character {

// One equipped spell. A power is switched on and off for the coming attack; a passive spell is only shown.
class UICoreSpellButton : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

    // Null until SetSpell has been called.
    SpellInventoryItemObjectBase* Spell() const { return spell; }

    // A passive spell takes effect here.
    void SetSpell(SpellInventoryItemObjectBase& value);

    const Toggle* GetToggle() const { return toggle.Get(); }
    bool OnCooldown() const { return onCooldown; }
    bool CanAfford() const;

private:
    // Null for a passive spell.
    ActiveSpellInventoryItemObject* Power() const { return dynamic_cast<ActiveSpellInventoryItemObject*>(spell); }

    void OnTurnStarted(const TurnStartedSignal& signal);
    void OnBattleStarted();
    void OnAttack(const AttackStartedSignal& signal);
    void OnPlayerRolled();
    // Runs for every applied spell, not just this button's, and the dimming lasts until the next
    // OnPlayerRolled.
    void OnSpellApplied() { Dim(true); }
    void OnAbilityToggled(bool active);

    // Changes made by code go through here, so that they do not come back to OnAbilityToggled as
    // taps.
    void SetToggleWithoutSignaling(bool value) { toggle->SetIsOnWithoutNotify(value); }
    void ApplyPassive();
    void EndCooldownUpTo(EScope scope);
    void Dim(bool dimmed);
    void Refuse(std::string_view reason);

    Ref<Label> nameText;
    Ref<Transform> costParent;
    std::vector<Ref<SceneObject>> _costOrbs;
    Ref<Toggle> toggle;
    Ref<Image> icon;
    Ref<Image> fadedIconOverlay;
    // Optional in the content; at 0 the overlay fades to the same opacity whether dimmed or not.
    float fadeActiveOpacity = 0;
    AudioReference* toggleSfx = nullptr;
    AudioReference* refusalSfx = nullptr;

    SignalBus* signalBus = nullptr;
    PlayerCharacter* playerCharacter = nullptr;
    Abilities::UIFloatingText::Factory* floatingTextFactory = nullptr;
    AudioManager* audioManager = nullptr;
    PlayerTurnGate* gate = nullptr;

    SpellInventoryItemObjectBase* spell = nullptr;
    // Set when the hero's turn starts, and cleared by another's turn, a new battle or, for a
    // power, the hero's attack.
    bool isPlayerTurn = false;
    bool onCooldown = false;
};

} // namespace UI::Core::Character
