/*
 * Caches the current chapter's map and writes progress to the chapter when an event other than a
 * battle finishes.
 */
#include "world/map/MapFetcher.h"

#include "engine/di/SignalBus.h"
#include "world/events/ABattleEventData.h"

namespace Data {

MapFetcher::MapFetcher(Container& container) {
    container.Inject(chapterCollection, mapEventDataFactory);
    Listen(container.Resolve<SignalBus>().On<EventFinishedSignal>(), &MapFetcher::OnEventFinished);
}

MapData& MapFetcher::CurrentMap() {
    // Chapters are compared by address. A rebuild replaces the map in place, so references to the
    // earlier one must not be kept.
    return currentMap && currentMap->Chapter() == chapterCollection->CurrentChapter() ? *currentMap : FetchMap();
}

MapData& MapFetcher::FetchMap() {
    return currentMap.emplace(*chapterCollection->CurrentChapter(), *mapEventDataFactory);
}

void MapFetcher::CompleteEvent() {
    if (currentEvent) {
        // The index saved is targetEvent, so it must belong to currentEvent.
        currentEvent->SetCompleted(true);
        chapterCollection->SetEventIndex(targetEvent);
    }
}

void MapFetcher::OnEventFinished(const EventFinishedSignal& signal) {
    MapEventData* event = signal.EventData.Get();
    if (event == currentEvent.get() && dynamic_cast<ABattleEventData*>(event) == nullptr) {
        CompleteEvent();
    }
}

} // namespace Data
