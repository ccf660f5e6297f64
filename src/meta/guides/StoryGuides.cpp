/*
 * Turns authored story pieces into steps: a dialog, opening the map, choosing a chapter, setting
 * an objective, and a nested list that depends on an item's amount. Each guide builds its steps
 * when asked, and the work in them is done when their turn comes. The step functions hold a
 * pointer to the guide or a copy of the context, so the guide assets and the handler must outlive
 * the chain.
 */
#include "meta/guides/StoryGuides.h"

#include "meta/guides/MetaGuideHandler.h"
#include "meta/hud/UIMetaMapForm.h"
#include "meta/hud/UIObjectiveTracker.h"
#include "world/map/Chapter.h"

namespace UI::Meta {

void ScriptableMetaDialog::Describe(Fields& fields) {
    ScriptableMetaGuide::Describe(fields);
    fields.Required("dialogPieces", dialogPieces);
}

GuideChain ScriptableMetaDialog::GetLinkedGuideAction(const GuideContext& context, ETutorialStep completeStep) const {
    return context.Dialog(OnlyStep(completeStep), [this] { return DisplayDialogSignal{.DialogPieces = dialogPieces}; });
}

GuideChain ForceMapOpenGuide::GetLinkedGuideAction(const GuideContext& context, ETutorialStep completeStep) const {
    // The context is captured by copy, because the caller's own is a local that is gone before the
    // step runs. The copy still refers to the same state, bus and handler.
    return context.Immediate({"(Force map open)", preDelay, postDelay, completeStep},
                             [context] { context.metaGuideHandler.MapForm().SetVisibility(true, false); });
}

void ScriptableSetChapterIndex::Describe(Fields& fields) {
    ScriptableMetaGuide::Describe(fields);
    fields.Required("chapterCollection", chapterCollection);
    fields.Required("index", index);
}

GuideChain ScriptableSetChapterIndex::GetLinkedGuideAction(const GuideContext& context,
                                                           ETutorialStep completeStep) const {
    return context.Immediate(OnlyStep(completeStep), [this] { chapterCollection->SetIndex(index); });
}

void ScriptableObjectiveTargetGuide::Describe(Fields& fields) {
    ScriptableMultipartMetaGuide::Describe(fields);
    fields.Required("objectiveCollection", objectiveCollection);
    fields.Optional("objective", objective);
}

GuideChain ScriptableObjectiveTargetGuide::GetLinkedGuideAction(const GuideContext& context,
                                                                ETutorialStep completeStep) const {
    const std::function<bool()> presented = [context] {
        return !context.metaGuideHandler.ObjectiveTracker().IsAnimating();
    };
    // The objective is set first, so that the wait sees the animation this may start. The delay
    // between the steps passes before the tracker is first asked.
    return context
        .Immediate(FirstStep("Set Objective"), [this] { objectiveCollection->SetObjectiveTarget(objective); })
        ->ThenDo(LastStep("Wait for animation", completeStep), presented);
}

void ConditionalGuide::Describe(Fields& fields) {
    ScriptableMetaGuide::Describe(fields);
    fields.Required("steps", steps);
    fields.Required("item", item);
    fields.Optional("level", level);
    fields.Optional("comparison", comparison);
}

GuideChain ConditionalGuide::GetLinkedGuideAction(const GuideContext& context, ETutorialStep completeStep) const {
    // The condition is tested while the chain is built, so a change made by an earlier step of the
    // same chain does not count. The nested list stores no index: to the outer list this is one
    // guide, and an interruption inside it begins it again. The flag is handed on to the last
    // nested guide.
    return Holds() ? MetaGuideHandler::GetLinkedGuide(steps.Steps(), context, false, completeStep) : nullptr;
}

std::vector<GuidedPrice> ConditionalGuide::Prices(const GuideContext& context) const {
    // The same test as for the steps, so a branch that is skipped asks for no money.
    return Holds() ? MetaGuideHandler::PricesOf(steps.Steps(), context) : std::vector<GuidedPrice>{};
}

bool ConditionalGuide::Holds() const {
    const int amount = item->Amount();
    // With a level of 5, an amount of 7 is Above, 3 is Below and 5 is Equals. A comparison left at
    // its zero value sets no condition, and the guide then runs at any amount.
    const Comparison actual = amount > level   ? Comparison::Above
                              : amount < level ? Comparison::Below
                                               : Comparison::Equals;
    // Exactly one comparison holds, so asking for two is never met.
    return comparison == Comparison{} || comparison == actual;
}

} // namespace UI::Meta
