#pragma once

#include "foundation/GameTypes.h"
#include "world/events/MapEventData.h"

#include <memory>
#include <vector>

namespace Game::World {

// The run-time events of one chapter, in order.
class MapData {
public:
    MapData(::Chapter& chapter, const MapEventData::Factory& factory);

    ::Chapter* Chapter() const { return chapter; }
    const std::vector<std::shared_ptr<MapEventData>>& Events() const { return events; }
    int Count() const { return static_cast<int>(events.size()); }

    // Throws for an index outside the map.
    const std::shared_ptr<MapEventData>& operator[](int index) const { return events.at(index); }

private:
    ::Chapter* chapter;
    std::vector<std::shared_ptr<MapEventData>> events;
};

} // namespace Game::World
