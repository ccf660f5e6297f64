#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

// A line through points in its object's local space, drawn as a row of quads that each show the sprite.
class UILine : public Graphic {
public:
    void Describe(Fields& fields) override;

    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> value);

    // How many quads each stretch between two points is cut into, or the whole of a curve.
    void SetResolution(float value);

protected:
    void PopulateMesh(VertexBuffer& mesh) override;
    void Submit(Batcher& batcher, std::span<const Vertex> vertices, std::span<const VertexIndex> indices,
                const DrawState& state) override;

private:
    void AddSegment(VertexBuffer& mesh, Vec2 from, Vec2 to) const;

    std::vector<Vec2> points;
    const Sprite* sprite = nullptr;
    float thickness = 8;
    float resolution = 1;
    float gap = 0;       // The share of each quad that is left out, for a dashed line.
    bool bezier = false; // Four points are the ends and handles of a cubic curve.
};
