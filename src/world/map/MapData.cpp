/*
 * Creates one run-time event per chapter entry, in the same order, so an index fits both lists.
 */
#include "world/map/MapData.h"

#include "world/map/Chapter.h"

namespace Game::World {

MapData::MapData(::Chapter& chapter, const MapEventData::Factory& factory) : chapter(&chapter) {
    for (const IndexedMapEvent& entry : chapter.Events()) {
        events.push_back(factory.Create(*entry.mapEvent, {entry.difficulty, 0}));
    }
}

} // namespace Game::World
