/*
 * Declares the tray for the hero's dice, which holds a turn's result together with a lookup from
 * dice results to their widgets. PlayerUI awaits DoRoll before it starts the ability queue, and
 * calls Clear when its page begins to hide or an earlier turn is taken away.
 */
#pragma once

#include "battle/presentation/dice/DiceUI.h"
#include "battle/presentation/queue/AbilityWidgetPool.h"
#include "battle/rules/abilities/AbilityResult.h"
#include "battle/rules/abilities/DiceAbility.h"
#include "battle/rules/abilities/OverallAbilityResult.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/RectTransform.h"
#include "foundation/services/audio/AudioManager.h"
#include "ui-framework/UIObject.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace UI::Core::Character {

// The tray in which the hero's dice land, one after another.
class RollBar : public Orrelin::UI::UIObject {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

    Task<> DoRoll(std::shared_ptr<OverallAbilityResult> overall);

    // Shows a die that has been rolled again.
    void UpdateResult(AbilityResult& result);

    void Clear();

private:
    TaskHandle Roll(DiceResult& die, const CancellationToken& skipToken);

    Ref<RectTransform> contentParent;
    AudioManager* audioManager = nullptr;
    Abilities::AbilityWidgetPool* widgets = nullptr;

    std::shared_ptr<OverallAbilityResult> currentOverall;
    // Keyed by address, so an entry does not keep its DiceResult alive and must not be followed
    // after that die is gone.
    std::unordered_map<const DiceResult*, Ref<DiceUI>> resultToUI;
    std::vector<Subscription> updates;
};

} // namespace UI::Core::Character
