/*
 * Shows a pooled icon that is bound to one effect when it is spawned and goes back to its pool
 * when that effect expires.
 */
#include "battle/presentation/bars/PassiveEffectIndicator.h"

#include "battle/rules/passives/PassiveEffects.h"
#include "engine/content/Fields.h"

namespace UI::Core::Character {

void PassiveEffectIndicator::Describe(Fields& fields) {
    fields.Required("image", image);
}

// The subscription ends before the effect is released, so a reused icon no longer reacts to its
// former effect.
void PassiveEffectIndicator::OnDespawned() {
    pool = nullptr;
    expiry.End();
    appliedPassive = nullptr;
}

void PassiveEffectIndicator::OnSpawned(AppliedPassive& passive, Transform& parent, Factory& source) {
    pool = &source;
    // Sharing ownership keeps the effect alive while its icon is shown, and requires that a
    // shared_ptr already owns it.
    appliedPassive = passive.shared_from_this();
    GetTransform().SetParent(parent);
    image->SetSprite(passive.Effect()->Icon());
    expiry = Subscribe(passive.onAppliedPassiveExpired, &PassiveEffectIndicator::OnExpire);
}

} // namespace UI::Core::Character
