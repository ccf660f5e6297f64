/*
 * Offers the event after the current one and starts the game on it when clicked.
 */
#include "meta/hud/QuestButton.h"

#include "foundation/signals/ProjectSignals.h"
#include "world/map/MapFetcher.h"

namespace UI::Meta {

void QuestButton::Construct(Container& container) {
    container.Inject(signalBus, mapFetcher);
}

void QuestButton::OnCreate() {
    Listen(onClick, &QuestButton::SetOff);
}

bool QuestButton::HasNextEvent() const {
    // With 5 events, index 3 gives 4 < 5 and an offer; index 4 gives 5 < 5 and none.
    return mapFetcher->ChapterCollection()->EventIndex() + 1 < mapFetcher->CurrentMap().Count();
}

void QuestButton::SetOff() {
    if (HasNextEvent()) {
        // Blocks a second click from firing the signal again.
        SetInteractable(false);
        // Set before the signal goes out, so its listeners find the new target.
        mapFetcher->SetTargetEvent(mapFetcher->ChapterCollection()->EventIndex() + 1);
        signalBus->Fire<PlayGameSignal>();
    }
}

} // namespace UI::Meta
