/*
 * Lays out the dice of a roll and rolls them one after another. DoRoll clears the old widgets,
 * gives each die a widget and a subscription, sizes the tray, then awaits the dice in order. Later
 * changes come through UpdateResult, which rolls the changed die alone.
 */
#include "battle/presentation/pages/RollBar.h"

#include "battle/presentation/queue/AbilityUI.h"
#include "engine/content/Fields.h"
#include "engine/di/Container.h"
#include "foundation/services/SkippableSequence.h"
#include "foundation/services/audio/AudioReference.h"

namespace UI::Core::Character {

void RollBar::Describe(Fields& fields) {
    UIObject::Describe(fields);
    fields.Required("contentParent", contentParent);
}

void RollBar::Construct(Container& container) {
    container.Inject(audioManager, widgets);
}

Task<> RollBar::DoRoll(std::shared_ptr<OverallAbilityResult> overall) {
    Clear();
    currentOverall = overall;
    const Utility::SkippableSequence sequence;

    // Every die has its place from the start, so that the tray does not grow under the player's finger.
    float width = 0;
    for (const auto& die : overall->DiceResults()) {
        die->SetUIInstance(*widgets, *contentParent, AbilityAlignment::Left, sequence.Token());
        resultToUI[die.get()] = die->DiceUI();
        updates.push_back(Subscribe(die->onResultUpdated, &RollBar::UpdateResult));
        width += die->DiceUI()->GetRectTransform().Size().x;
    }
    // Three dice 100 wide give a tray 300 wide; the height stays as it was.
    contentParent->SetSize({width, contentParent->Size().y});
    SetVisibility(true, false);

    for (const auto& die : overall->DiceResults()) {
        co_await Roll(*die, sequence.Token());
    }
}

void RollBar::UpdateResult(AbilityResult& result) {
    if (auto* die = dynamic_cast<DiceResult*>(&result)) {
        // Not awaited, and given an empty token, because the skip sequence belongs to DoRoll and
        // may be gone by now.
        Roll(*die, {});
    }
}

void RollBar::Clear() {
    for (const auto& [die, widget] : resultToUI) {
        if (widget) {
            widgets->Despawn(*widget, false);
        }
    }
    resultToUI.clear();
    // Without this, a die from the old roll could still reach UpdateResult.
    updates.clear();
}

TaskHandle RollBar::Roll(DiceResult& die, const CancellationToken& skipToken) {
    const Ref<DiceUI> widget = die.DiceUI();
    if (!widget) {
        return {};
    }
    widget->SetActiveState(true);
    // Makes SetResult tumble the die rather than bump it; DiceUI::Recycle puts the setting back.
    widget->SetRollDice(true);
    if (AudioReference* sound = die.Ability()->AbilitySfx()) {
        audioManager->PlaySound(sound);
    }
    return widget->Start(widget->SetResult(currentOverall, die.shared_from_this(), skipToken));
}

} // namespace UI::Core::Character
