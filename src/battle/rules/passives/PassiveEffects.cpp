/*
 * Binds the members of each effect type to named content fields, and applies the health change. A
 * derived Describe calls its base first, so the shared fields come before its own.
 */
#include "battle/rules/passives/PassiveEffects.h"

#include "battle/rules/characters/AbstractCharacter.h"
#include "engine/content/Fields.h"
#include "engine/render/SpriteField.h"
#include "foundation/services/audio/AudioReference.h"

namespace Game::Core::Passives {

void PassiveEffect::Describe(Fields& fields) {
    fields.Optional("power", power);
    fields.Optional("expiry", expiry);
    fields.Optional("duration", duration);
    fields.Optional("icon", icon);
}

void StatEffect::Describe(Fields& fields) {
    PassiveEffect::Describe(fields);
    // Required, as the default, MaxHealth, is a real stat and would hide a missing field.
    fields.Required("stat", stat);
}

void SkipQueueEffect::Describe(Fields& fields) {
    PassiveEffect::Describe(fields);
    fields.Optional("reason", reason);
}

void BloodlustEffect::Describe(Fields& fields) {
    PassiveEffect::Describe(fields);
    fields.Required("skipQueueEffect", skipQueueEffect);
}

void TriggerablePassiveEffect::Describe(Fields& fields) {
    PassiveEffect::Describe(fields);
    fields.Required("activation", activation);
    fields.Optional("activationsToExpire", activationsToExpire);
    fields.Optional("triggerSfx", triggerSfx);
    fields.Optional("applyWhenStunned", applyWhenStunned);
}

void ChangeHealthEffect::Describe(Fields& fields) {
    TriggerablePassiveEffect::Describe(fields);
    fields.Optional("healthChangeBackground", healthChangeBackground);
}

Task<> ChangeHealthEffect::ApplyEffect(AbstractCharacter& character) const {
    // The power goes in with its sign: -3 hurts and 3 heals. Waiting here holds the pass that
    // triggered the effect until the change is done.
    co_await character.ChangeHealth({.Difference = Power(), .Background = healthChangeBackground});
}

} // namespace Game::Core::Passives
