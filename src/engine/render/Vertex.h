#pragma once

#include "engine/core/Color.h"

#include <array>

// One corner of a triangle. `uv` runs from 0 to 1 over the sprite that it is drawn with, v pointing up.
struct Vertex {
    Vec3 position;
    Color32 color;
    Vec2 uv;
};

using VertexIndex = std::uint32_t;

// A quad's corners go bottom-left, top-left, top-right, bottom-right.
using Quad = std::array<Vertex, 4>;
inline constexpr std::array<VertexIndex, 6> QuadIndices{0, 1, 2, 2, 3, 0};

inline Quad MakeQuad(const Rect& rect, Color32 color = {}, const Rect& uv = {{0, 0}, {1, 1}}) {
    const auto corner = [&](Vec2 at) { return Vertex{Vec3(rect.At(at), 0), color, uv.At(at)}; };
    return {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
}
