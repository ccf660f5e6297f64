#pragma once

#include "battle/presentation/queue/AbilityUI.h"
#include "battle/presentation/queue/AbilityWidgetPool.h"
#include "battle/presentation/queue/AttackDamageUI.h"
#include "battle/rules/abilities/Abilities.h"
#include "battle/rules/abilities/Ability.h"
#include "battle/rules/abilities/AbilityResult.h"
#include "battle/rules/abilities/OverallAbilityResult.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Component.h"
#include "engine/ui/controls/ScrollRect.h"
#include "foundation/data/progress/TutorialState.h"
#include "foundation/services/audio/AudioManager.h"

#include <memory>
#include <vector>

namespace UI::Core::Abilities {

// Shows a turn's results one by one, counts the damage and hands the turn to its combatant. It then follows the turn:
// every power and reroll is shown, counted and handed over again.
class AbilityQueueUI : public Component {
public:
    using Turn = std::shared_ptr<OverallAbilityResult>;

    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

    void ResetQueue();

    // Lasts until the hero's roll is handed over, or until an enemy's attack is complete.
    Task<> StartAbilityQueue(Turn overall, CancellationToken skipToken);

protected:
    void OnCreate() override;

private:
    void Follow(OverallAbilityResult& turn);
    Task<> AddAbilityToPlayerQueue(Turn overall, std::shared_ptr<AbilityResult> result);
    Task<> RemoveAbilityFromPlayerQueue(Turn overall, std::shared_ptr<AbilityResult> result);
    Task<> ApplyCunning(Turn overall, const CunningAbility* cunning);
    Task<> StartReroll(Turn overall);

    Task<> AddAbility(Turn overall, std::shared_ptr<AbilityResult> result, CancellationToken skipToken);
    Task<> VisualizeAbilities(Turn overall, CancellationToken skipToken);
    Task<> ShowAbility(std::shared_ptr<AbilityResult> result, Turn overall, CancellationToken skipToken);
    Task<> Reveal(std::shared_ptr<AbilityResult> result, Turn overall, CancellationToken skipToken);
    Task<> SetAttackDamageAndUseResult(Turn overall, CancellationToken skipToken);
    void PlayAbilitySfx(const Ability& ability);

    Ref<AttackDamageUI> attackDamageUI;
    Ref<ScrollRect> activityView;
    AbilityAlignment alignment = AbilityAlignment::Right;

    SignalBus* signalBus = nullptr;
    AudioManager* audioManager = nullptr;
    TutorialState* tutorialState = nullptr;
    AbilityWidgetPool* widgets = nullptr;

    std::vector<Subscription> turnEvents;
};

} // namespace UI::Core::Abilities
