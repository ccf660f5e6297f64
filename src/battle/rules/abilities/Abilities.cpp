/*
 * Implements what the abilities need, what value they give and how they change a roll's overall
 * result. Preconditions and values are read from the OverallAbilityResult, and ApplyResult writes
 * back to it, either at once, as with damage, or by listing an effect to apply. CunningAbility
 * differs: it changes dice that have already been rolled, then refreshes the widgets and applies
 * the results anew. The Describe methods read the authored fields, each after those of its base.
 */
#include "battle/rules/abilities/Abilities.h"

#include "battle/presentation/dice/DiceUI.h"
#include "battle/rules/abilities/AbilityResult.h"
#include "battle/rules/abilities/CompositeAbility.h"
#include "battle/rules/abilities/DiceAbility.h"
#include "battle/rules/abilities/OverallAbilityResult.h"
#include "battle/rules/characters/AbstractCharacter.h"
#include "battle/rules/passives/PassiveEffects.h"
#include "engine/content/Fields.h"
#include "foundation/data/inventory/PlayerInventoryItemObject.h"
#include "foundation/services/Saturate.h"

#include <algorithm>
#include <cstdint>

namespace Game::Core::Abilities {

namespace {

// Looks inside a composite at its descendants, and at any other ability directly. A null ability
// holds nothing, since the casts then give null.
template <class Kind>
bool Holds(const Ability* ability) {
    const auto* composite = dynamic_cast<const CompositeAbility*>(ability);
    const auto isKind = [](const Ability* one) { return dynamic_cast<const Kind*>(one) != nullptr; };
    return composite != nullptr ? std::ranges::any_of(composite->Descendants(), isKind) : isKind(ability);
}

} // namespace

void AddAbility::Describe(Fields& fields) {
    DamageAbility::Describe(fields);
    fields.Optional("amount", amount);
}

void RageAbility::Describe(Fields& fields) {
    DamageAbility::Describe(fields);
    fields.Optional("additionalDamage", additionalDamage);
}

void BerserkAbility::Describe(Fields& fields) {
    Ability::Describe(fields);
    fields.Optional("multiplier", multiplier);
}

void RerollAbility::Describe(Fields& fields) {
    Ability::Describe(fields);
    fields.Required("rerollLimit", rerollLimit);
}

void CunningAbility::Describe(Fields& fields) {
    Ability::Describe(fields);
    fields.Optional("amountToAdd", amountToAdd);
}

void ApplyEffectAbility::Describe(Fields& fields) {
    Ability::Describe(fields);
    fields.Required("passiveEffect", passiveEffect);
    fields.Optional("target", target);
}

void ApplyEffectOnLowRollAbility::Describe(Fields& fields) {
    ApplyEffectAbility::Describe(fields);
    fields.Optional("multiplyPowerByAmount", multiplyPowerByAmount);
}

bool CritAddAbility::PreconditionsMet(const OverallAbilityResult& overall) const {
    return AddAbility::PreconditionsMet(overall) && overall.HasCriticals();
}

bool AddStrengthAbility::PreconditionsMet(const OverallAbilityResult& overall) const {
    // A character without weapon strength does not meet this, so no bonus of 0 is offered.
    return Ability::PreconditionsMet(overall) && Value(overall) > 0;
}

int AddStrengthAbility::Value(const OverallAbilityResult& overall) const {
    const AbstractCharacter& character = overall.Character();
    return character.WeaponStrength();
}

void BerserkAbility::ApplyResult(OverallAbilityResult& overall, const AbilityResult& abilityResult) {
    // The product is formed in 64 bits and bounded afterwards. Damage of 100000 times 50000 is
    // 5000000000, which would overflow a 32-bit int before it could be bounded.
    overall.SetDamage(Utility::BoundStat(std::int64_t{overall.Damage()} * abilityResult.Result()));
}

void SplashDamageAbility::ValidateOrder(const Validation& validation, const std::vector<Ability*>& abilities) {
    // A group's dice count only once the whole group has been rolled.
    for (const Ability* ability : abilities) {
        // Splash damage is tested before dice, so a group that holds both is refused even if its
        // own die comes first. Die, splash passes, because the walk stops at the die; splash, die
        // fails at its first entry.
        if (!validation.Check(!Holds<SplashDamageAbility>(ability), "splash damage needs a die before it") ||
            Holds<DiceAbility>(ability)) {
            return;
        }
    }
}

int SplashDamageAbility::Value(const OverallAbilityResult& overall) const {
    // This is why a die must come earlier in the order: the value is read from dice already
    // rolled.
    return overall.LowestDie();
}

int RerollAbility::Value(const OverallAbilityResult& overall) const {
    // Gives the rerolls that are left: a limit of 3 with 1 used gives 2.
    return Utility::BoundStat(rerollLimit->Amount()) - overall.Rerolls();
}

Task<> CunningAbility::ApplyCunning(std::shared_ptr<OverallAbilityResult> overall, CancellationToken skipToken) const {
    overall->ResetRoll(false);
    // Walks a copy, because the loop suspends during the animation and the roll's own list may
    // change meanwhile. The same holds for the results below.
    for (const auto& die : std::vector(overall->DiceResults())) {
        const int before = die->Result();
        die->SetResult(before + amountToAdd);
        if (DiceUI* widget = die->DiceUI()) {
            // The value is read back from the die instead of being assumed. If the addition left
            // it unchanged, the flag tells the animation so; a die that went from 3 to 4 passes
            // false.
            co_await widget->Start(widget->BumpDice(die->Result(), die->Result() == before, skipToken));
        }
    }
    for (const auto& result : std::vector(overall->Results())) {
        const Ref<::AbilityUI> widget = result->UIInstance();
        // Composite results are passed over, so only the single results refresh their widgets.
        if (widget && dynamic_cast<CompositeAbilityResult*>(result.get()) == nullptr) {
            co_await widget->Start(widget->SetResult(overall, result, skipToken));
        }
    }
    // Comes last, so the results are applied with the raised dice and after the widgets have shown
    // them.
    overall->ApplyResults();
}

void ApplyEffectAbility::ApplyResult(OverallAbilityResult& overall, const AbilityResult& /*abilityResult*/) {
    // Only notes the ability for later. The list holds a plain pointer, so the ability must
    // outlive its use there.
    overall.ApplyEffects.push_back(this);
}

int ApplyEffectAbility::Value(const OverallAbilityResult& /*overall*/) const {
    return passiveEffect->Power();
}

bool ApplyEffectOnCritAbility::PreconditionsMet(const OverallAbilityResult& overall) const {
    return overall.HasCriticals();
}

bool ApplyEffectOnLowRollAbility::PreconditionsMet(const OverallAbilityResult& overall) const {
    return overall.HasLowRolls();
}

int ApplyEffectOnLowRollAbility::Value(const OverallAbilityResult& overall) const {
    // With a power of 2 and three low dice the value is 6 when multiplied, and 2 otherwise.
    return ApplyEffectAbility::Value(overall) * (multiplyPowerByAmount ? overall.LowCount() : 1);
}

} // namespace Game::Core::Abilities
