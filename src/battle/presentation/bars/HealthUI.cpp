/*
 * Keeps a combatant's plate in step with the events of that combatant and of the turn.
 * SetCharacter must come after Construct, since it uses the injected signal bus and factories; it
 * fills in the present state and then listens for changes. A health change shakes the plate, moves
 * the bar and sends up a number, while rolls preview their damage on enemies' bars only. All
 * rising texts pass through ShowText, which shares out their starting times.
 */
#include "battle/presentation/bars/HealthUI.h"

#include "battle/rules/abilities/OverallAbilityResult.h"
#include "battle/rules/bodies/BattleCharacter.h"
#include "battle/rules/characters/EnemyCharacter.h"
#include "engine/animation/Tweens.h"
#include "engine/async/Wait.h"
#include "engine/content/Fields.h"
#include "engine/render/SpriteField.h"
#include "foundation/signals/ProjectSignals.h"

#include <algorithm>

namespace UI::Core::Character {

void HealthUI::Describe(Fields& fields) {
    fields.Required("textName", textName);
    fields.Required("healthFillableBar", healthFillableBar);
    fields.Optional("manaFillableBar", manaFillableBar);
    fields.Required("rectContent", rectContent);
    fields.Optional("punchOffset", punchOffset);
    fields.Optional("puchDuration", puchDuration);
    fields.Optional("normalDamageColor", normalDamageColor);
    fields.Optional("criticalDamageColor", criticalDamageColor);
    fields.Optional("healingColor", healingColor);
    fields.Optional("manaColor", manaColor);
    fields.Optional("healSprite", healSprite);
    fields.Optional("mitigateSprite", mitigateSprite);
    fields.Optional("manaSprite", manaSprite);
    fields.Required("armorTransform", armorTransform);
    fields.Required("armorText", armorText);
    fields.Required("passiveEffectParent", passiveEffectParent);
}

void HealthUI::Construct(Container& container) {
    // The base class has its own Construct, which this override would otherwise replace.
    FollowTargetUI::Construct(container);
    container.Inject(indicatorFactory, scrollingTextFactory, signalBus);
    Listen(signalBus->On<AttackCompleteSignal>(), &HealthUI::Refresh);
    Listen(signalBus->On<TurnStartedSignal>(), &HealthUI::Refresh);
}

void HealthUI::SetCharacter(AbstractCharacter& value, Ref<Transform> followed, bool followBattleCharacter) {
    character = &value;
    // An explicitly given target wins. The top of the body is used only when none was given and
    // following was asked for.
    if (!followed && followBattleCharacter && value.BattleCharacter()) {
        followed = value.BattleCharacter()->Bounds()->Top();
    }
    SetTarget(followed);
    SetRemoveTargetless(followBattleCharacter);
    SetCharacterName(value.Name());

    // The starting health is recorded before listening, because OnHealthChanged takes it as the
    // value the bar moves from.
    health = HealthHandler()->CurrentHealth();
    healthFillableBar->Initialize(health, HealthHandler()->MaxHealth());
    Listen(HealthHandler()->onHealthChanged, &HealthUI::OnHealthChanged);
    if (manaFillableBar) {
        manaFillableBar->Object().SetActive(false);
    }

    // Only an enemy can be hurt by the hero's roll, so the hero's plate gets no preview. Spells
    // and the start of the attack clear it by previewing 0.
    if (dynamic_cast<EnemyCharacter*>(&value) != nullptr) {
        Listen(signalBus->On<PlayerRolledSignal>(),
               [this](const PlayerRolledSignal& signal) { PreviewDamage(signal.Roll->Damage()); });
        Listen(signalBus->On<ApplySpellSignal>(), [this] { PreviewDamage(0); });
        Listen(signalBus->On<RemoveSpellSignal>(), [this] { PreviewDamage(0); });
        Listen(signalBus->On<AttackStartedSignal>(), [this] { PreviewDamage(0); });
    }

    Refresh();
    Listen(value.OnArmorUpdated, &HealthUI::SetArmor);
    // Effects already in force go through the same handler as later ones, so they too get their
    // icon and are watched for their end.
    for (const auto& passive : PassiveEffectHandler()->Passives()) {
        OnEffectApplied(*passive);
    }
    Listen(PassiveEffectHandler()->onEffectApplied, &HealthUI::OnEffectApplied);

    Listen(value.onTurnSkipped, [this] { ShowText("STUNNED"); });
    Listen(value.onQueueSkipped, [this](const std::string& reason) { ShowText(reason); });
}

void HealthUI::SetArmor(int armor) {
    armorTransform->Object().SetActive(armor > 0);
    armorText->SetText(std::to_string(armor));
}

void HealthUI::Refresh() {
    if (character) {
        SetArmor(character->Armor());
    }
}

Task<> HealthUI::OnHealthChanged(HealthChange change) {
    Tweens::PunchPosition(*rectContent, Vec3(punchOffset, 0), puchDuration);
    // The exchange stores the new health and yields the old one. After a change from 20 to 12 the
    // bar moves from 20 to 12, and the next change starts from 12.
    const int before = std::exchange(health, change.Amount);
    // The empty token means that this animation is not tied to any skip. The number is sent up by
    // the bar's callback, once the fill has jumped and before the flash bar moves.
    return healthFillableBar->TweenAmount(before, health, HealthHandler()->MaxHealth(),
                                          [this, change] { ShowChange(change); }, {});
}

void HealthUI::OnEffectApplied(AppliedPassive& passive) {
    // An effect without an icon gets no indicator, but it still refreshes the armour and is
    // watched until it expires.
    if (passive.Effect()->Icon() != nullptr) {
        indicatorFactory->Create(passive, *passiveEffectParent);
    }
    Refresh();
    Listen(passive.onAppliedPassiveExpired, &HealthUI::OnEffectExpired);
}

// An effect still counts while its end is being announced.
Task<> HealthUI::OnEffectExpired() {
    co_await NextFrame();
    Refresh();
}

void HealthUI::PreviewDamage(int damage) {
    if (character) {
        // Armour is taken off as it is for the number on the attack button, so a roll of 7 against
        // armour 2 makes 5 points blink. Damage of 0 clears the preview.
        healthFillableBar->SetPending(HealthHandler()->MaxHealth(), std::max(damage - character->Armor(), 0));
    }
}

void HealthUI::ShowChange(const HealthChange& change) {
    // A blow that was wholly absorbed still shows its 0, provided it was mitigated. Any other zero
    // stays silent.
    if (change.Difference == 0 && !change.Mitigated) {
        return;
    }
    Color color = change.Critical ? criticalDamageColor : normalDamageColor;
    const Sprite* background = change.Mitigated ? mitigateSprite : nullptr;
    // A gain overrides both the damage colour and the mitigation sprite. A background that comes
    // with the change takes precedence over either sprite.
    if (change.Difference > 0) {
        color = healingColor;
        background = healSprite;
    }
    ShowText(std::to_string(change.Difference), color, change.Background != nullptr ? change.Background : background);
}

// Texts that come together, such as a word and a cure, rise one after the other so that neither covers the other.
void HealthUI::ShowText(const std::string& text, Color color, const Sprite* background) {
    constexpr double TextSpacing = 0.9;
    const double now = Time::Now();
    // Each text takes the next free slot. If two come at time 10 with no queue, the first starts
    // at 10 and the second at 10.9, after a delay of 0.9; a third would wait until 11.8.
    const double time = std::max(now, nextTextTime);
    nextTextTime = time + TextSpacing;
    Start(ShowTextAt(time - now, text, color, background));
}

// The text is taken by value because the coroutine may still be waiting after the caller's string
// is gone.
Task<> HealthUI::ShowTextAt(double delay, std::string text, Color color, const Sprite* background) {
    if (delay > 0 && !co_await Delay(static_cast<float>(delay))) {
        co_return;
    }
    // The target is looked up after the wait, since it may have vanished in the meantime; the text
    // is then dropped.
    if (Target()) {
        scrollingTextFactory->Create(text, color, background, Target()->Position() - Math::Up, GetTransform());
    }
}

void UIHeroStatus::Describe(Fields& fields) {
    fields.Required("healthUI", healthUI);
}

// The hero must be injected before the first frame, when the plate is bound to him.
void UIHeroStatus::Construct(Container& container) {
    container.Inject(playerCharacter);
}

} // namespace UI::Core::Character
