/*
 * Guides the player in using the dice in the tray. DiceGuide shows a dialog beside the first die
 * of a type, while ScriptableMetaMillGuide makes one dragging step per die, from the tray to a
 * building. The mill guide records its dice as TrayDie when the chain is built, and each step ends
 * when its own die is spent. Prices foretells what those dice will bring in.
 */
#include "meta/guides/DiceGuides.h"

#include "foundation/data/buildings/ScriptableBuilding.h"
#include "foundation/data/dice/MetaDie.h"
#include "foundation/data/inventory/InventoryItems.h"
#include "meta/dice/MetaDiceTray.h"
#include "meta/dice/MetaDraggableDie.h"
#include "meta/guides/GuideTargets.h"
#include "meta/guides/MetaGuideHandler.h"
#include "meta/overlays/UIBuildingAction.h"

namespace UI::Meta {

namespace {

// A die as it lay in the tray. Its object goes back to a pool once it is spent, and may soon show another.
struct TrayDie {
    // The null test must come first, since the other two read the object. Comparing the die
    // catches an object that is active again but shows another one.
    bool IsSpent() const { return !object || !object->Active() || object->MetaDie() != die; }

    Ref<MetaDraggableDie> object;
    std::shared_ptr<MetaDie> die;
};

} // namespace

void DiceGuide::Describe(Fields& fields) {
    ScriptableMetaGuide::Describe(fields);
    fields.Required("diceType", diceType);
    fields.Required("text", text);
}

GuideChain DiceGuide::GetLinkedGuideAction(const GuideContext& context, ETutorialStep /*completeStep*/) const {
    return context.Dialog(OnlyStep(ETutorialStep::None), [this, context] {
        // The die is searched for on every call, so the target follows the tray and becomes null
        // when no die of this type is left.
        const auto firstDie = [this, context]() -> Transform* {
            const MetaDraggableDie* die = context.metaGuideHandler.DiceTray().FirstDieOfType(diceType);
            return die != nullptr ? &die->GetTransform() : nullptr;
        };
        return DisplayDialogSignal{.TargetTransform = firstDie,
                                   .RelativePlacement = RelativePlacement::Above,
                                   .DialogPieces = {{nullptr, text}}};
    });
}

void ScriptableMetaMillGuide::Describe(Fields& fields) {
    ScriptableMetaGuide::Describe(fields);
    fields.Required("diceType", diceType);
    fields.Required("building", building);
}

GuideChain ScriptableMetaMillGuide::GetLinkedGuideAction(const GuideContext& context,
                                                         ETutorialStep completeStep) const {
    std::vector<TrayDie> dice;
    for (MetaDraggableDie* object : context.metaGuideHandler.DiceTray().AllDiceOfType(diceType)) {
        dice.push_back({object, object->MetaDie()});
    }
    const UIBuildingAction* action = GuideTargets::ActionOf(context, *building);
    if (dice.empty() || action == nullptr) {
        return nullptr;
    }
    Log::Info("Making guide for {} dice", dice.size());

    const auto dragSignal = [dice, target = Ref<Transform>(&action->GetTransform())](const TrayDie& die) {
        DisplayGuideHandSignal signal{
            .TargetTransform = [target, die] { return die.IsSpent() ? nullptr : target.Get(); },
            .FromTransform = [die] { return &die.object->GetTransform(); },
            .RelativePlacement = RelativePlacement::Below,
            .Rotation = 90,
            .FromRotation = 120,
            .Offset = {50, 0},
            .ClearCondition = [die] { return die.IsSpent(); },
            .Mirror = true};
        // Every other die still unspent is an additional target. With three dice, the first step
        // adds two; a die used out of turn is left out later, and its own step finds its end
        // condition already met.
        for (const TrayDie& other : dice) {
            if (other.die != die.die && !other.IsSpent()) {
                signal.AdditionalTargets.emplace_back(&other.object->GetTransform());
            }
        }
        return signal;
    };

    GuideChain tail;
    for (const TrayDie& die : dice) {
        // The address comparison finds the last die only because the loop runs by reference. That
        // step alone carries completeStep, so the lesson completes with the final die.
        GuideStep step = &die == &dice.back() ? OnlyStep(completeStep) : GuideStep{AssetName()};
        // The delay applies to the first step only, when there is no tail yet; later dice follow
        // without a pause.
        step.preDelay = tail ? 0 : preDelay;
        GuideChain hand = context.Hand(std::move(step), [dragSignal, die] { return dragSignal(die); });
        tail = tail ? tail->ThenDo(hand) : hand;
    }
    return tail;
}

std::vector<GuidedPrice> ScriptableMetaMillGuide::Prices(const GuideContext& context) const {
    std::vector<GuidedPrice> yields;
    if (PlayerInventoryCurrencyObject* produce = building->ResourceProduction()) {
        // It is built by then, if it was not already.
        const int level = std::max(1, building->Amount());
        for (const MetaDraggableDie* die : context.metaGuideHandler.DiceTray().AllDiceOfType(diceType)) {
            // A yield is a price below zero. A die showing 4 at level 2 gives -8, and at amount 0
            // it gives -4, since the level counts as at least 1.
            yields.push_back({produce, -die->MetaDie()->DiceFaceValue() * level});
        }
    }
    return yields;
}

} // namespace UI::Meta
