#pragma once

#include "engine/async/Owner.h"
#include "engine/di/Container.h"
#include "foundation/GameTypes.h"
#include "foundation/signals/ProjectSignals.h"
#include "world/events/MapEventData.h"
#include "world/map/Chapter.h"
#include "world/map/MapData.h"

#include <memory>
#include <optional>

namespace Data {

// Keeps the current chapter's map from scene to scene, with the event that is next and the one being played.
class MapFetcher : public Owner {
public:
    explicit MapFetcher(Container& container);

    ::ChapterCollection* ChapterCollection() const { return chapterCollection; }

    // The same map until the chapter changes.
    MapData& CurrentMap();
    void SetCurrentMap(MapData value) { currentMap = std::move(value); }
    MapData& FetchMap();

    int TargetEvent() const { return targetEvent; }
    void SetTargetEvent(int value) { targetEvent = value; }
    const std::shared_ptr<MapEventData>& CurrentEvent() const { return currentEvent; }
    void SetCurrentEvent(std::shared_ptr<MapEventData> value) { currentEvent = std::move(value); }

    // The turn loop completes a battle when it is won; any other event is completed when it finishes.
    void CompleteEvent();

private:
    void OnEventFinished(const EventFinishedSignal& signal);

    ::ChapterCollection* chapterCollection = nullptr;
    MapEventData::Factory* mapEventDataFactory = nullptr;
    std::optional<MapData> currentMap;
    int targetEvent = 0;
    std::shared_ptr<MapEventData> currentEvent;
};

} // namespace Data
