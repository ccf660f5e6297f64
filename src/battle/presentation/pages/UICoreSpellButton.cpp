/*
 * Keeps one spell's toggle in step with the turn. A tap ends in OnAbilityToggled, which either
 * puts the toggle back or locks it and fires a signal to apply or remove the power; OnPlayerRolled
 * unlocks it and works out the dimming again. Turn, battle and attack signals move isPlayerTurn
 * and onCooldown, which help decide whether the next tap is accepted. SetSpell has to come after
 * Construct, since it uses the injected services at once.
 */
#include "battle/presentation/pages/UICoreSpellButton.h"

#include "battle/rules/abilities/Abilities.h"
#include "battle/rules/abilities/Ability.h"
#include "battle/rules/abilities/OverallAbilityResult.h"
#include "battle/rules/passives/AppliedPassive.h"
#include "battle/rules/passives/PassiveEffectHandler.h"
#include "engine/animation/Tween.h"
#include "engine/animation/Tweens.h"
#include "engine/content/Fields.h"

#include <algorithm>

namespace UI::Core::Character {

namespace {

constexpr float DimTime = 0.125F;

// These act on the dice at once, and leave nothing in the turn that could be taken out again.
bool IsIrreversible(const Ability* ability) {
    return dynamic_cast<const CunningAbility*>(ability) != nullptr ||
           dynamic_cast<const RerollAbility*>(ability) != nullptr;
}

} // namespace

void UICoreSpellButton::Describe(Fields& fields) {
    fields.Required("nameText", nameText);
    fields.Required("costParent", costParent);
    fields.Required("_costOrbs", _costOrbs);
    fields.Required("toggle", toggle);
    fields.Required("icon", icon);
    fields.Required("fadedIconOverlay", fadedIconOverlay);
    fields.Optional("fadeActiveOpacity", fadeActiveOpacity);
    fields.Required("toggleSfx", toggleSfx);
    fields.Required("refusalSfx", refusalSfx);
}

void UICoreSpellButton::Construct(Container& container) {
    container.Inject(signalBus, playerCharacter, floatingTextFactory, audioManager, gate);
}

void UICoreSpellButton::SetSpell(SpellInventoryItemObjectBase& value) {
    spell = &value;
    nameText->SetText(value.DisplayName());
    icon->SetSprite(value.Icon());
    toggle->SetInteractable(Power() != nullptr);

    Listen(signalBus->On<TurnStartedSignal>(), &UICoreSpellButton::OnTurnStarted);
    Listen(signalBus->On<EventStartedSignal>(), &UICoreSpellButton::OnBattleStarted);
    Listen(signalBus->On<AttackStartedSignal>(), &UICoreSpellButton::OnAttack);
    Listen(signalBus->On<PlayerRolledSignal>(), &UICoreSpellButton::OnPlayerRolled);
    Listen(signalBus->On<ApplySpellSignal>(), &UICoreSpellButton::OnSpellApplied);
    Listen(toggle->onValueChanged, &UICoreSpellButton::OnAbilityToggled);

    costParent->Object().SetActive(Power() != nullptr);
    // Shows the first Cost() orbs: with a cost of 2 and three orbs, i runs 0, 1, 2 and the third
    // is switched off. For a passive spell all are off.
    for (int i = 0; const Ref<SceneObject>& orb : _costOrbs) {
        orb->SetActive(Power() != nullptr && i++ < Power()->Cost());
    }
    ApplyPassive();
}

bool UICoreSpellButton::CanAfford() const {
    // A cost equal to the mana left can be paid, so 3 mana covers a cost of 3.
    return Power() != nullptr && playerCharacter->ManaHandler().CurrentMana() >= Power()->Cost();
}

void UICoreSpellButton::OnTurnStarted(const TurnStartedSignal& signal) {
    isPlayerTurn = &signal.Result->Character() == playerCharacter;
    EndCooldownUpTo(EScope::Turn);
}

void UICoreSpellButton::OnBattleStarted() {
    isPlayerTurn = false;
    EndCooldownUpTo(EScope::Battle);
}

void UICoreSpellButton::OnAttack(const AttackStartedSignal& signal) {
    if (signal.Character.Get() == playerCharacter && Power() != nullptr) {
        // A power whose scope is Turn gets no cooldown; one of wider scope does if it is on when
        // the attack starts, and an earlier cooldown is kept.
        onCooldown = onCooldown || (toggle->IsOn() && Power()->Scope() > EScope::Turn);
        isPlayerTurn = false;
        // Switched off silently, as a notification would run OnAbilityToggled as though the player
        // had tapped.
        SetToggleWithoutSignaling(false);
    }
}

void UICoreSpellButton::OnPlayerRolled() {
    toggle->SetInteractable(Power() != nullptr);
    // A passive spell cannot be switched, and a power that is on has taken the mana that it needs.
    Dim(!CanAfford() || onCooldown);
}

void UICoreSpellButton::OnAbilityToggled(bool active) {
    if (!isPlayerTurn || !gate->IsOpen() || Power() == nullptr) {
        // The toggle has already changed by now, so the opposite of active is its earlier state.
        SetToggleWithoutSignaling(!active);
    } else if (active && !CanAfford()) {
        // Mana is tested before cooldown, so a power that fails both reports the mana.
        Refuse("Not enough mana");
    } else if (active ? onCooldown : IsIrreversible(Power()->Ability())) {
        Refuse("On cooldown");
    } else {
        // Locked until OnPlayerRolled, so a second tap cannot fire another signal in between.
        toggle->SetInteractable(false);
        audioManager->PlaySound(toggleSfx);
        if (active) {
            signalBus->Fire(ApplySpellSignal{.Spell = Power()});
        } else {
            signalBus->Fire(RemoveSpellSignal{.Spell = Power()});
        }
    }
}

// The hero outlives the scene, and may bring the effect along from the last one.
void UICoreSpellButton::ApplyPassive() {
    const auto* passive = dynamic_cast<PassiveSpellInventoryItemObject*>(spell);
    PassiveEffectHandler& effects = playerCharacter->PassiveEffectHandler();
    if (passive != nullptr &&
        std::ranges::count(effects.Passives(), passive->Passive(), &AppliedPassive::Effect) == 0) {
        effects.ApplyEffect(passive->Passive());
    }
}

void UICoreSpellButton::EndCooldownUpTo(EScope scope) {
    // onCooldown is tested first because Power() is null for a passive spell, which gets no
    // cooldown. A Battle power is freed when a battle starts, as Battle > Battle is false.
    onCooldown = onCooldown && Power()->Scope() > scope;
}

void UICoreSpellButton::Dim(bool dimmed) {
    // Any running fade is stopped first, or two could pull the overlay towards different
    // opacities.
    Tween::KillAll(*fadedIconOverlay);
    Tweens::Fade(*fadedIconOverlay, dimmed ? fadeActiveOpacity : 0, DimTime);
}

void UICoreSpellButton::Refuse(std::string_view reason) {
    SetToggleWithoutSignaling(!toggle->IsOn());
    audioManager->PlaySound(refusalSfx);
    floatingTextFactory->Create(reason, toggle->GetRectTransform(), Vec3(0), false);
}

} // namespace UI::Core::Character
