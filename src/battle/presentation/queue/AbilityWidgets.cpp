/*
 * Turns ability results into what a queue's widgets say: a fixed face, one number, a group, or a
 * group with its sum. Initialize writes the first text, and SetResult writes it again from the
 * result it is handed. A group passes the same overall result and skip token down to its members'
 * widgets and ends only when they have all ended, which lets the additive kind put its total on
 * screen last.
 */
#include "battle/presentation/queue/AbilityWidgets.h"

#include "engine/content/Fields.h"

#include <fmt/format.h>

#include <cstdlib>
#include <vector>

namespace UI::Core::Abilities {

Task<> StaticAbilityUI::SetResult(std::shared_ptr<OverallAbilityResult> /*overall*/,
                                  std::shared_ptr<AbilityResult> /*result*/, CancellationToken /*skipToken*/) {
    co_return;
}

void ModifierText::Describe(Fields& fields) {
    fields.Required("amountTxf", amountTxf);
    fields.Optional("modifierPrefix", modifierPrefix);
    fields.Optional("modifierSuffix", modifierSuffix);
}

void ModifierText::Show(int amount) const {
    amountTxf->SetText(fmt::format("{0}{1}{2}", modifierPrefix, amount, modifierSuffix));
}

void ModifierAbilityUI::Describe(Fields& fields) {
    AbilityUI::Describe(fields);
    modifier.Describe(fields);
    fields.Optional("disableIfZero", disableIfZero);
}

void ModifierAbilityUI::Initialize(AbilityResult& result, AbilityAlignment alignment,
                                   const CancellationToken& skipToken) {
    // The sign is dropped because the prefix supplies it: with the prefix "-", a result of -3
    // reads "-3" and not "--3".
    modifier.Show(std::abs(result.Result()));
    AbilityUI::Initialize(result, alignment, skipToken);
}

// A value that is read off the dice, as a splash is, changes with them.
Task<> ModifierAbilityUI::SetResult(std::shared_ptr<OverallAbilityResult> /*overall*/,
                                    std::shared_ptr<AbilityResult> result, CancellationToken /*skipToken*/) {
    modifier.Show(std::abs(result->Result()));
    co_return;
}

void CompositeAbilityUI::Describe(Fields& fields) {
    AbilityUI::Describe(fields);
    fields.Required("content", content);
}

Task<> CompositeAbilityUI::SetResult(std::shared_ptr<OverallAbilityResult> overall,
                                     std::shared_ptr<AbilityResult> result, CancellationToken skipToken) {
    const auto* composite = dynamic_cast<const CompositeAbilityResult*>(result.get());
    if (composite == nullptr) {
        co_return;
    }
    std::vector<TaskHandle> members;
    for (const auto& member : composite->SubAbilityResults()) {
        // A member without a widget is passed over; it holds up nothing.
        if (const Ref<AbilityUI> widget = member->UIInstance()) {
            widget->SetActiveState(member->Ability()->PreconditionsMet(*overall));
            // All members are started before the first is awaited, so they run side by side.
            // Awaiting each one here would play them in turn.
            members.push_back(widget->Start(widget->SetResult(overall, member, skipToken)));
        }
    }
    for (const TaskHandle& member : members) {
        co_await member;
    }
}

void AdditiveCompositeAbilityUI::Describe(Fields& fields) {
    CompositeAbilityUI::Describe(fields);
    modifier.Describe(fields);
    fields.Optional("missText", missText);
}

void AdditiveCompositeAbilityUI::Initialize(AbilityResult& result, AbilityAlignment alignment,
                                            const CancellationToken& skipToken) {
    CompositeAbilityUI::Initialize(result, alignment, skipToken);
    // The total stays blank until SetResult knows it, though the members may already show their
    // own values.
    modifier.amountTxf->SetText("");
}

Task<> AdditiveCompositeAbilityUI::SetResult(std::shared_ptr<OverallAbilityResult> overall,
                                             std::shared_ptr<AbilityResult> result, CancellationToken skipToken) {
    co_await CompositeAbilityUI::SetResult(overall, result, skipToken);
    // Without an authored missText, a miss changes nothing here and the sum is shown as usual.
    if (overall->HasMisses() && !missText.empty()) {
        modifier.amountTxf->SetText(missText);
    } else if (const auto* composite = dynamic_cast<const CompositeAbilityResult*>(result.get())) {
        int sum = 0;
        for (const auto& member : composite->SubAbilityResults()) {
            // Results are added with their signs, so members of 5 and -2 show a total of 3.
            sum += member->Result();
        }
        modifier.Show(sum);
    }
}

void AbilityQueueDividerUI::Describe(Fields& fields) {
    fields.Required("txf", txf);
}

} // namespace UI::Core::Abilities
