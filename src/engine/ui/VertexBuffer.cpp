/*
 * Collects vertices and the indices that join them into triangles; quads are appended after
 * whatever is there.
 */
#include "engine/ui/VertexBuffer.h"

void VertexBuffer::Clear() {
    vertices.clear();
    indices.clear();
}

void VertexBuffer::AddTriangle(int a, int b, int c) {
    for (const int index : {a, b, c}) {
        indices.push_back(static_cast<VertexIndex>(index));
    }
}

void VertexBuffer::AddQuad(const std::array<UIVertex, 4>& corners) {
    for (const VertexIndex index : QuadIndices) {
        // Must come before the vertices are inserted: the size is then the index of the first new
        // corner, 4 for a second quad.
        indices.push_back(static_cast<VertexIndex>(vertices.size()) + index);
    }
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

void VertexBuffer::AddQuad(const Quad& quad) {
    std::array<UIVertex, 4> corners;
    std::ranges::transform(quad, corners.begin(), [](const Vertex& vertex) {
        return UIVertex{.position = vertex.position, .color = vertex.color, .uv0 = vertex.uv};
    });
    AddQuad(corners);
}

void VertexBuffer::GetTriangleStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    for (const VertexIndex index : indices) {
        // Throws for an index without a vertex, which AddTriangle does not check.
        stream.push_back(vertices.at(index));
    }
}
