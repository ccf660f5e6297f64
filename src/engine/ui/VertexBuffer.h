#pragma once

#include "engine/render/Vertex.h"

#include <span>
#include <vector>

// A vertex of an interface mesh, in its object's local space. Position, colour and uv0 are what is drawn.
struct UIVertex {
    Vec3 position;
    Vec3 normal;
    Vec4 tangent;
    Color32 color;
    Vec2 uv0;
    Vec2 uv1;
    Vec2 uv2;
    Vec2 uv3;
};

// A graphic's mesh while it is being built.
class VertexBuffer {
public:
    void Clear();

    int VertexCount() const { return static_cast<int>(vertices.size()); }
    std::span<UIVertex> Vertices() { return vertices; }
    std::span<const UIVertex> Vertices() const { return vertices; }
    std::span<const VertexIndex> Indices() const { return indices; }

    void AddVertex(const UIVertex& vertex) { vertices.push_back(vertex); }
    void AddTriangle(int a, int b, int c);

    // Appends the four vertices and the triangles (0, 1, 2) and (2, 3, 0).
    void AddQuad(const std::array<UIVertex, 4>& corners);
    void AddQuad(const Quad& quad);

    // Replaces the contents of `stream` with the three vertices of every triangle, in order.
    void GetTriangleStream(std::vector<UIVertex>& stream) const;

private:
    std::vector<UIVertex> vertices;
    std::vector<VertexIndex> indices;
};
