/*
 * Chooses which guides the village runs and joins their steps into one chain. Dice reaching the
 * tray lead to the first unfinished list, or to the fallback guide while that list's battle step
 * is still open; a signal can bring other guides. Both paths end in StartGuide, which turns the
 * tap blocker on, appends to a running chain or starts a new one, and closes with a step that
 * lifts the blocker. The saved index tells how many guides of the current list are done, and must
 * be set before the chain is built, because the chain counts on from it.
 */
#include "meta/guides/MetaGuideHandler.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/preferences/Notices.h"
#include "engine/preferences/Preferences.h"
#include "meta/dice/MetaDiceTray.h"
#include "meta/forms/UISkipUpgradeForm.h"
#include "meta/hud/UIMetaMapForm.h"
#include "meta/hud/UIObjectiveTracker.h"
#include "meta/overlays/UIBuildingsForm.h"

#include <functional>
#include <limits>
#include <map>

namespace UI::Meta {

void MetaGuideHandler::Describe(Fields& fields) {
    fields.Required("tutorialCollection", tutorialCollection);
    fields.Optional("fallbackGuide", fallbackGuide);
    fields.Optional("tutorialTapHandler", tutorialTapHandler);
    fields.Optional("buildingsForm", buildingsForm);
    fields.Optional("mapForm", mapForm);
    fields.Optional("diceTray", diceTray);
    fields.Optional("objectiveTracker", objectiveTracker);
    fields.Optional("skipUpgradeForm", skipUpgradeForm);
}

void MetaGuideHandler::Construct(Container& container) {
    container.Inject(signalBus, tutorialState);
}

GuideChain MetaGuideHandler::GetLinkedGuide(std::span<ScriptableMetaGuide* const> guideList,
                                            const GuideContext& context, bool setMetaTutorialStep,
                                            ETutorialStep completionStep) {
    TutorialState& state = context.tutorialState;
    const auto storeIndex = [&](std::string name, int index) {
        // The flag is tested when the step runs, not when the chain is built, since the list's
        // last guide sets it in between.
        return context.Immediate({std::move(name)}, [&state, completionStep, index] {
            // Once the list's flag is set, the index belongs to the next list.
            const bool listIsDone = completionStep != ETutorialStep::None && state.IsComplete(completionStep);
            state.SetMetaTutorialStep(listIsDone ? 0 : index);
        });
    };

    // Counting goes on from the saved index, so `guideList` must already lack the guides behind
    // it. With 2 saved and three guides left, the steps store 3 and 4, and after the last guide 5,
    // or 0 if the list's flag is set by then.
    int done = std::max(state.MetaTutorialStep(), 0);
    GuideChain tail;
    for (ScriptableMetaGuide* const& guide : guideList) {
        // Addresses in the list are compared, not guides, so a guide that is listed twice gets the
        // flag only at the end.
        const bool isLast = &guide == &guideList.back();
        GuideChain part = guide->GetLinkedGuideAction(context, isLast ? completionStep : ETutorialStep::None);
        // A guide with nothing to do gives null, and ThenDo then leaves the tail as it was.
        tail = tail ? tail->ThenDo(std::move(part)) : part;
        if (setMetaTutorialStep) {
            ++done;
            // Guides at the head that give no steps have nothing to hang a store on, but are still
            // counted: if the first gives none, the second one's store writes 2.
            tail = tail ? tail->ThenDo(storeIndex("(Bump tutorial index)", done)) : nullptr;
        }
    }
    return setMetaTutorialStep && tail ? tail->ThenDo(storeIndex("(Reset tutorial index)", 0)) : tail;
}

void MetaGuideHandler::StartGuide(std::span<ScriptableMetaGuide* const> guideList, bool setMetaTutorialStep,
                                  ETutorialStep completionTutorialStep) {
    const GuideContext context{*tutorialState, *signalBus, *this};
    GuideChain chain = GetLinkedGuide(guideList, context, setMetaTutorialStep, completionTutorialStep);
    // This also lifts the blocker that OnCreate may have put up, when there turns out to be
    // nothing to run.
    SetTutorialTapHandler(chain != nullptr);
    if (!chain) {
        return;
    }
    // The closing step has no delays, so it is never caught half way: it has either not begun, or is complete.
    const bool joinsRunningChain = currentLinkedGuide && !currentLinkedGuide->IsComplete();
    if (joinsRunningChain) {
        // The new chain takes the place of the old closing step, so the blocker stays up from one
        // chain to the next. The closing step is always added behind another, so Previous() is not
        // null here.
        chain = currentLinkedGuide->Previous()->ThenDo(chain);
    }
    currentLinkedGuide = chain->ThenDo({"(Disable tap blocker)"}, [this] { SetTutorialTapHandler(false); });
    // A joined chain is reached through the running one. Starting it here as well would run the
    // current step a second time.
    if (!joinsRunningChain) {
        currentLinkedGuide->Start();
    }
}

std::vector<GuidedPrice> MetaGuideHandler::PricesOf(std::span<ScriptableMetaGuide* const> guideList,
                                                    const GuideContext& context) {
    std::vector<GuidedPrice> prices;
    for (const ScriptableMetaGuide* guide : guideList) {
        std::ranges::move(guide->Prices(context), std::back_inserter(prices));
    }
    return prices;
}

void MetaGuideHandler::PayForTheLesson(std::span<ScriptableMetaGuide* const> guideList) {
    std::map<PlayerInventoryItemObject*, std::int64_t> balance;
    std::map<PlayerInventoryItemObject*, std::int64_t> missing;
    for (const auto& [item, amount, isSpent] : PricesOf(guideList, {*tutorialState, *signalBus, *this})) {
        // The purse is read into the balance at an item's first price; later prices go on from the
        // running balance. Holding 100, with 60 and then 70 to spend, leaves 40, then -30, so 30
        // is missing and the balance is put back to 0. Income has a negative amount and raises the
        // balance for the prices after it.
        std::int64_t& held = balance.try_emplace(item, item->Amount()).first->second;
        held -= isSpent ? amount : 0;
        // A price that is merely held compares the full amount with the balance: needing 50 with
        // 20 at hand lacks 30, and nothing is taken off.
        if (const std::int64_t lacking = (isSpent ? 0 : amount) - held; lacking > 0) {
            missing[item] += lacking;
            held += lacking;
        }
    }
    if (missing.empty()) {
        return;
    }
    const Preferences::Transaction transaction;
    for (const auto& [item, lacking] : missing) {
        Log::Warning("[TUTORIAL] The lesson needs {} more {} than the save holds", lacking, item->DisplayName());
        // The shortfall is summed in 64 bits, and is capped here because AddAmount is given an
        // int.
        item->AddAmount(static_cast<int>(std::min<std::int64_t>(lacking, std::numeric_limits<int>::max())));
    }
    Engine::Service<Notices>().Post("Your save held less than this lesson needs, and has been topped up.");
}

void MetaGuideHandler::SetTutorialTapHandler(bool active) const {
    if (tutorialTapHandler) {
        tutorialTapHandler->Object().SetActive(active);
    }
}

void MetaGuideHandler::OnCreate() {
    Listen(signalBus->On<DiceAddedToTraySignal>(), &MetaGuideHandler::OnDiceAdded);
    Listen(signalBus->On<StartGuideSignal>(), &MetaGuideHandler::StartGuideFromSignal);

    // A lesson is about to begin, and must find the village as the last one left it.
    SetTutorialTapHandler(NextList() != nullptr);
}

// The order of the collection decides: a later list waits until the flags of all before it are
// set.
const MetaTutorialStepList* MetaGuideHandler::NextList() const {
    for (const MetaTutorialStepList& list : tutorialCollection->MetaTutorials()) {
        if (!tutorialState->IsComplete(list.TutorialStep())) {
            return &list;
        }
    }
    return nullptr;
}

void MetaGuideHandler::OnDiceAdded() {
    const MetaTutorialStepList* list = NextList();
    if (list == nullptr) {
        SetTutorialTapHandler(false);
    } else if (!tutorialState->IsComplete(list->RequiredCoreTutorialStep())) {
        StartGuide(fallbackGuide, false, ETutorialStep::None);
    } else {
        std::span<ScriptableMetaGuide* const> steps = list->Steps();
        int done = tutorialState->MetaTutorialStep();
        // An index outside the list starts it from the beginning: in a list of four, -1 and 4
        // become 0, while 3 is kept.
        done = done < 0 || done >= std::ssize(steps) ? 0 : done;
        // What the guides behind the index led to is never undone in play, but may be in a save edited by hand.
        done = static_cast<int>(std::ranges::find_if(steps.first(done), std::not_fn(&ScriptableMetaGuide::IsAchieved)) -
                                steps.begin());
        // Stored before StartGuide, because GetLinkedGuide reads it back as the number of guides
        // already dropped from the front.
        tutorialState->SetMetaTutorialStep(done);
        steps = steps.subspan(done);
        // Only the guides still to run are priced, and the purse is filled before their chain is
        // built.
        PayForTheLesson(steps);
        StartGuide(steps, true, list->TutorialStep());
    }
}

void MetaGuideHandler::StartGuideFromSignal(const StartGuideSignal& signal) {
    // Without an index or a flag, guides on request leave the progress of the tutorial as it is,
    // even when they join a lesson that is running.
    StartGuide(signal.GuideList, false, ETutorialStep::None);
}

} // namespace UI::Meta
