/*
 * Draws a road between two map nodes as a curve of four points, and returns itself to the pool
 * that spawned it.
 */
#include "world/branching/MapEventConnection.h"

#include "engine/content/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/UILine.h"

namespace Game::World {

void MapEventConnection::Describe(Fields& fields) {
    fields.Required("line", line);
    fields.Optional("lineCurvatureStrength", lineCurvatureStrength);
    fields.Optional("lineCurvaturePoint", lineCurvaturePoint);
}

void MapEventConnection::OnSpawned(MapEventInstance& start, MapEventInstance& end, RectTransform& parent,
                                   Factory& source) {
    from = &start;
    to = &end;
    pool = &source;
    GetTransform().SetParent(parent);
    GetTransform().SetAsFirstSibling();

    // Positions are read once, so both nodes must be in place before the road is spawned.
    const Vec2 a = start.AnchoredPosition();
    const Vec2 b = end.AnchoredPosition();
    // From (0, 0) to (30, 40) the distance is 50. Strength 1 gives the handle (50, 0), and a
    // curvature point of 0.5 then puts the inner points at (25, 0) and (5, 40).
    const Vec2 handle = Math::Lerp(Math::Normalized(b - a), Vec2(1, 0), lineCurvatureStrength) * glm::distance(a, b);
    line->SetPoints({a, a + handle * lineCurvaturePoint, b - handle * (1 - lineCurvaturePoint), b});
}

void MapEventConnection::Despawn() {
    if (pool) {
        pool->Despawn(*this);
    }
}

} // namespace Game::World
