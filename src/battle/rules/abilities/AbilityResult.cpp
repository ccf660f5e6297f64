/*
 * Holds what each ability came to and keeps that object alive across rerolls, so that listeners
 * and widgets stay attached to it. An update asks the ability for a fresh result, copies only its
 * number and raises the event. Groups pass both updates and widget creation on to their members.
 */
#include "battle/rules/abilities/AbilityResult.h"

#include "battle/presentation/queue/AbilityWidgetPool.h"
#include "battle/presentation/queue/AbilityWidgets.h"
#include "battle/rules/abilities/CompositeAbility.h"
#include "battle/rules/abilities/OverallAbilityResult.h"
#include "foundation/data/hero/Spells.h"

namespace UI::Core::Abilities {

void AbilityResult::UpdateResult(OverallAbilityResult& overall) {
    // The new result is thrown away once its number is read. SetResult() is virtual, so a die
    // still bounds the number to its own range.
    SetResult(ability->GetResult(overall)->Result());
    onResultUpdated.Raise(*this);
}

Ref<AbilityUI> AbilityResult::SetUIInstance(AbilityWidgetPool& widgets, Transform& parent, AbilityAlignment alignment,
                                            const CancellationToken& skipToken) {
    if (AbilityUI* widget = widgets.Spawn(*ability, parent)) {
        // Stored before Initialize(), so that the widget can already be reached through
        // UIInstance().
        uiInstance = widget;
        widget->Initialize(*this, alignment, skipToken);
    }
    return uiInstance;
}

CompositeAbilityResult::CompositeAbilityResult(CompositeAbility& ability, AbilityResults subAbilityResults)
    : AbilityResult(ability), subAbilityResults(std::move(subAbilityResults)) {}

// The group's ability is not asked again, as that would build new members; each member updates
// itself, and a locked die can refuse. The group's own onResultUpdated is not raised.
void CompositeAbilityResult::UpdateResult(OverallAbilityResult& overall) {
    for (const auto& member : subAbilityResults) {
        member->UpdateResult(overall);
    }
}

Ref<AbilityUI> CompositeAbilityResult::SetUIInstance(AbilityWidgetPool& widgets, Transform& parent,
                                                     AbilityAlignment alignment, const CancellationToken& skipToken) {
    const Ref<AbilityUI> widget = AbilityResult::SetUIInstance(widgets, parent, alignment, skipToken);
    // A null widget also fails this cast. Members get widgets only when the group's widget has a
    // Content() to hold them.
    if (const auto* group = dynamic_cast<const CompositeAbilityUI*>(widget.Get())) {
        for (const auto& member : subAbilityResults) {
            member->SetUIInstance(widgets, group->Content(), alignment, skipToken);
        }
    }
    return widget;
}

PowerAbilityResult::PowerAbilityResult(ActiveSpellInventoryItemObject& power, int result)
    : AbilityResult(*power.Ability(), result), power(&power) {}

} // namespace UI::Core::Abilities
