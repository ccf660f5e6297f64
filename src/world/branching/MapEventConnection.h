#pragma once

#include "world/branching/MapEventInstance.h"

class UILine;

namespace Game::World {

// The curved road between two nodes of the branching map.
class MapEventConnection : public Component {
public:
    using Factory = MemoryPool<MapEventConnection>;

    void Describe(Fields& fields) override;

    void OnSpawned(MapEventInstance& start, MapEventInstance& end, RectTransform& parent, Factory& source);
    void OnDespawned() { pool = nullptr; }
    void Despawn();

    Ref<MapEventInstance> From() const { return from; }
    Ref<MapEventInstance> To() const { return to; }

private:
    Ref<UILine> line;
    float lineCurvatureStrength = 0; // At 0 the road is straight; at 1 it leaves and arrives level.
    float lineCurvaturePoint = 0.5F;

    Ref<MapEventInstance> from;
    Ref<MapEventInstance> to;
    Ref<Factory> pool;
};

} // namespace Game::World
