/*
 * Keeps the finished lessons as bits in a cached copy and writes the whole set back to its
 * inventory item at every change, while the meta step has no copy and goes straight to its own
 * item.
 */
#include "foundation/data/progress/TutorialState.h"

#include "engine/core/Log.h"
#include "foundation/data/inventory/PlayerInventoryItemObject.h"

namespace UI::Forms {

TutorialState::TutorialState(PlayerInventoryItemObject* tutorialItemObject, PlayerInventoryItemObject* metaTutorialStep)
    : tutorialItemObject(tutorialItemObject),
      metaTutorialStep(metaTutorialStep),
      tutorialSteps(static_cast<ETutorialStep>(tutorialItemObject->Amount())) {
    Log::Info("[TUTORIAL] Initialized tutorial state with flags {0}", static_cast<int>(tutorialSteps));
}

void TutorialState::Set(ETutorialStep step) {
    tutorialSteps = tutorialSteps | step;
    tutorialItemObject->SetAmount(static_cast<int>(tutorialSteps));
}

void TutorialState::Unset(ETutorialStep step) {
    // Clears just the bits of `step` and leaves the rest: 15 without FirstReroll (2) becomes 13.
    tutorialSteps = static_cast<ETutorialStep>(static_cast<int>(tutorialSteps) & ~static_cast<int>(step));
    tutorialItemObject->SetAmount(static_cast<int>(tutorialSteps));
}

int TutorialState::MetaTutorialStep() const {
    return metaTutorialStep->Amount();
}

void TutorialState::SetMetaTutorialStep(int value) {
    metaTutorialStep->SetAmount(value);
}

} // namespace UI::Forms
