/*
 * Plays a turn's ability results in order, shows the total damage and hands the turn to its
 * character. StartAbilityQueue clears the view, makes the widgets, subscribes to the turn's events
 * and then reveals the results; later powers, removals and rerolls arrive through those events.
 * Each of these flows ends in SetAttackDamageAndUseResult, so the damage and mana cost are read
 * afresh after each change. The flows are coroutines that share ownership of the turn, as it must
 * outlast their waits.
 */
#include "battle/presentation/queue/AbilityQueueUI.h"

#include "battle/presentation/dice/DiceUI.h"
#include "battle/rules/characters/AbstractCharacter.h"
#include "battle/rules/characters/PlayerCharacter.h"
#include "engine/async/Wait.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "foundation/services/SkippableSequence.h"
#include "foundation/signals/ProjectSignals.h"

#include <algorithm>
#include <span>
#include <vector>

namespace UI::Core::Abilities {

namespace {

bool IsPlayers(const OverallAbilityResult& overall) {
    return dynamic_cast<PlayerCharacter*>(&overall.Character()) != nullptr;
}

// The hero's dice are the roll bar's to show.
AbilityResults QueuedResults(const OverallAbilityResult& overall) {
    // Filters a copy, so the composites stay in the turn's own results.
    AbilityResults results = overall.Results();
    if (IsPlayers(overall)) {
        std::erase_if(
            results, [](const auto& result) { return dynamic_cast<CompositeAbilityResult*>(result.get()) != nullptr; });
    }
    return results;
}

// Hidden first, so that it takes up no room for the rest of the frame.
void Discard(AbilityWidgetPool& widgets, SceneObject& object) {
    if (auto* widget = object.GetComponent<AbilityUI>()) {
        widgets.Despawn(*widget, true);
    } else {
        object.SetActive(false);
        object.Destroy();
    }
}

} // namespace

void AbilityQueueUI::Describe(Fields& fields) {
    fields.Required("attackDamageUI", attackDamageUI);
    fields.Required("activityView", activityView);
    fields.Optional("alignment", alignment);
}

void AbilityQueueUI::Construct(Container& container) {
    container.Inject(signalBus, audioManager, tutorialState, widgets);
}

void AbilityQueueUI::OnCreate() {
    Listen(signalBus->On<VictoryScreenDoneSignal>(), &AbilityQueueUI::ResetQueue);
    ResetQueue();
}

void AbilityQueueUI::ResetQueue() {
    const std::span<Transform* const> shown = activityView->GetContent().Children();
    // A copy is walked, so discarding cannot disturb the loop. A pooled widget remains a child
    // until the pool takes it back in the Destruction phase; a second reset before then meets it
    // again, and Despawn lists it only once.
    for (const Transform* widget : std::vector(shown.begin(), shown.end())) {
        Discard(*widgets, widget->Object());
    }
    attackDamageUI->Reset();
}

Task<> AbilityQueueUI::StartAbilityQueue(Turn overall, CancellationToken skipToken) {
    ResetQueue();
    for (const auto& result : QueuedResults(*overall)) {
        // Every widget is asked for before the first is revealed, since Reveal skips a result that
        // has none.
        result->SetUIInstance(*widgets, activityView->GetContent(), alignment, skipToken);
    }
    // Subscribed before the first wait, so a power applied while the queue still plays is not
    // missed.
    Follow(*overall);
    co_await VisualizeAbilities(overall, skipToken);
}

void AbilityQueueUI::Follow(OverallAbilityResult& turn) {
    // The last turn's subscriptions go first, so only one turn is followed at a time.
    turnEvents.clear();
    turnEvents.push_back(Subscribe(turn.OnAbilityApplied, [this](OverallAbilityResult& overall, AbilityResult& result) {
        // The events pass references; taking shared ownership keeps both objects alive while the
        // coroutine is suspended.
        return AddAbilityToPlayerQueue(overall.shared_from_this(), result.shared_from_this());
    }));
    turnEvents.push_back(Subscribe(turn.OnAbilityRemoved, [this](OverallAbilityResult& overall, AbilityResult& result) {
        return RemoveAbilityFromPlayerQueue(overall.shared_from_this(), result.shared_from_this());
    }));
    turnEvents.push_back(
        Subscribe(turn.OnCunningApplied, [this](OverallAbilityResult& overall, CunningAbility& cunning) {
            return ApplyCunning(overall.shared_from_this(), &cunning);
        }));
    turnEvents.push_back(Subscribe(
        turn.OnReroll, [this](OverallAbilityResult& overall) { return StartReroll(overall.shared_from_this()); }));
}

Task<> AbilityQueueUI::AddAbilityToPlayerQueue(Turn overall, std::shared_ptr<AbilityResult> result) {
    // Held in the coroutine's frame, so the sequence behind the token lasts until both steps are
    // done.
    const Utility::SkippableSequence sequence;
    co_await AddAbility(overall, result, sequence.Token());
    co_await SetAttackDamageAndUseResult(overall, sequence.Token());
}

Task<> AbilityQueueUI::RemoveAbilityFromPlayerQueue(Turn overall, std::shared_ptr<AbilityResult> result) {
    const Utility::SkippableSequence sequence;
    if (const Ref<AbilityUI> widget = result->UIInstance()) {
        Discard(*widgets, widget->Object());
    }
    co_await SetAttackDamageAndUseResult(overall, sequence.Token());
}

Task<> AbilityQueueUI::ApplyCunning(Turn overall, const CunningAbility* cunning) {
    const Utility::SkippableSequence sequence;
    PlayAbilitySfx(*cunning);
    // The dice change first, as the splash results below are updated from the turn and Reveal then
    // tests the preconditions again.
    co_await cunning->ApplyCunning(overall, sequence.Token());

    // The raised dice may have made a critical, undone a low roll or changed what will splash.
    for (const auto& result : overall->Results()) {
        if (dynamic_cast<SplashDamageAbility*>(result->Ability()) != nullptr) {
            result->UpdateResult(*overall);
        }
    }
    co_await VisualizeAbilities(overall, sequence.Token());
}

Task<> AbilityQueueUI::StartReroll(Turn overall) {
    const Utility::SkippableSequence sequence;
    Log::Info("[ABILITY] Starting reroll");

    // No tap hurries this, or a double tap would throw away a roll that nobody has seen.
    co_await WaitWhile([&overall] {
        // A die without a DiceUI counts as still, so it cannot hold up the wait.
        return std::ranges::any_of(overall->DiceResults(),
                                   [](const auto& die) { return die->DiceUI() && die->DiceUI()->IsRolling(); });
    });
    co_await VisualizeAbilities(overall, sequence.Token());
}

Task<> AbilityQueueUI::AddAbility(Turn overall, std::shared_ptr<AbilityResult> result, CancellationToken skipToken) {
    Log::Info("[ABILITY] Adding {0} to queue for {1}", result->Ability()->AssetName(),
              IsPlayers(*overall) ? "Player" : "Enemy");
    result->SetUIInstance(*widgets, activityView->GetContent(), alignment, skipToken);
    // Reveal's task is passed on rather than awaited; Reveal takes its arguments by value, so
    // nothing depends on this call's parameters.
    return Reveal(result, overall, skipToken);
}

Task<> AbilityQueueUI::VisualizeAbilities(Turn overall, CancellationToken skipToken) {
    // The loop owns its list, so a result added or removed during a wait does not upset it; such a
    // change has its own flow.
    for (const auto& result : QueuedResults(*overall)) {
        co_await ShowAbility(result, overall, skipToken);
    }
    co_await SetAttackDamageAndUseResult(overall, skipToken);
}

Task<> AbilityQueueUI::ShowAbility(std::shared_ptr<AbilityResult> result, Turn overall, CancellationToken skipToken) {
    if (result) {
        Log::Info("[ABILITY] Updating {0}", result->Ability()->AssetName());
        co_await Reveal(result, overall, skipToken);
    }
}

Task<> AbilityQueueUI::Reveal(std::shared_ptr<AbilityResult> result, Turn overall, CancellationToken skipToken) {
    const Ref<AbilityUI> widget = result->UIInstance();
    if (!widget) {
        co_return;
    }
    // Read once before the waits, so that the widget's state and the sound agree even if the turn
    // changes meanwhile.
    const bool active = result->Ability()->PreconditionsMet(*overall);
    co_await widget->Start(widget->SetResult(overall, result, skipToken));
    // The widget may have been cleared away during the last wait, which empties the Ref.
    if (widget) {
        co_await widget->Start(widget->SetActiveState(active, skipToken));
    }
    if (active) {
        PlayAbilitySfx(*result->Ability());
    }
}

Task<> AbilityQueueUI::SetAttackDamageAndUseResult(Turn overall, CancellationToken skipToken) {
    // An enemy that has left the battle must still be there when its attack wakes up.
    const std::shared_ptr<AbstractCharacter> character = overall->Character().shared_from_this();
    co_await attackDamageUI->SetAmount(overall->Damage(), tutorialState->IsComplete(ETutorialStep::SecondVictory),
                                       skipToken);
    // The whole cost of the turn is passed each time, not the difference, and it is in place
    // before the character uses the result.
    character->ManaHandler().SetPendingManaCost(overall->ManaCost());
    co_await character->UseAbilityResult(overall, skipToken);
}

void AbilityQueueUI::PlayAbilitySfx(const Ability& ability) {
    if (ability.AbilitySfx() != nullptr) {
        audioManager->PlaySound(ability.AbilitySfx());
    }
}

} // namespace UI::Core::Abilities
