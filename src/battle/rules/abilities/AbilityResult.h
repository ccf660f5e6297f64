#pragma once

#include "engine/async/Cancellation.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/GameTypes.h"

#include <memory>
#include <vector>

namespace UI::Core::Abilities {

using AbilityResults = std::vector<std::shared_ptr<AbilityResult>>;

// What one ability came to in one turn.
class AbilityResult : public std::enable_shared_from_this<AbilityResult> {
public:
    explicit AbilityResult(::Ability& ability, int result = 0) : ability(&ability), result(result) {}
    virtual ~AbilityResult() = default;

    ::Ability* Ability() const { return ability; }
    int Result() const { return result; }
    virtual void SetResult(int value) { result = value; }

    // Asks the ability again, which for a die is a new roll.
    virtual void UpdateResult(OverallAbilityResult& overall);

    // The widget that shows it, if any.
    Ref<AbilityUI> UIInstance() const { return uiInstance; }

    // Takes that widget from the pool. An ability without one has nothing to show, and gives null.
    virtual Ref<AbilityUI> SetUIInstance(AbilityWidgetPool& widgets, Transform& parent, AbilityAlignment alignment,
                                         const CancellationToken& skipToken);

    Event<AbilityResult&> onResultUpdated;

private:
    ::Ability* ability;
    int result;
    Ref<AbilityUI> uiInstance;
};

// The results of a group's members. It has no value of its own.
class CompositeAbilityResult : public AbilityResult {
public:
    CompositeAbilityResult(CompositeAbility& ability, AbilityResults subAbilityResults);

    const AbilityResults& SubAbilityResults() const { return subAbilityResults; }
    void UpdateResult(OverallAbilityResult& overall) override;
    Ref<AbilityUI> SetUIInstance(AbilityWidgetPool& widgets, Transform& parent, AbilityAlignment alignment,
                                 const CancellationToken& skipToken) override;

private:
    AbilityResults subAbilityResults;
};

// The result of a spell that the player switched on this turn.
class PowerAbilityResult : public AbilityResult {
public:
    PowerAbilityResult(ActiveSpellInventoryItemObject& power, int result);

    ActiveSpellInventoryItemObject* Power() const { return power; }

private:
    ActiveSpellInventoryItemObject* power;
};

} // namespace UI::Core::Abilities
