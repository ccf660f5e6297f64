#include "engine/render/Mesh.h"

#include "engine/content/Fields.h"

namespace {

Quad CubeFace(Vec3 turn) {
    Quad face = MakeQuad({{-0.5F, -0.5F}, {1, 1}});
    for (Vertex& corner : face) {
        // Rounded, so that neighbouring faces share their corners exactly and leave no crack.
        corner.position = glm::sign(Math::Euler(turn) * (corner.position - Math::Forward / 2.0F)) / 2.0F;
    }
    return face;
}

} // namespace

void Mesh::Describe(Fields& fields) {
    fields.Required("shape", shape);
}

std::span<const Quad> Mesh::Faces() const {
    static const std::array<Quad, 1> quad{MakeQuad({{-0.5F, -0.5F}, {1, 1}})};
    static const std::array cube{CubeFace({0, 0, 0}),  CubeFace({0, -90, 0}), CubeFace({0, 180, 0}),
                                 CubeFace({0, 90, 0}), CubeFace({90, 0, 0}),  CubeFace({-90, 0, 0})};
    return shape == MeshShape::Cube ? std::span<const Quad>(cube) : quad;
}

void Material::Describe(Fields& fields) {
    fields.Optional("sprite", sprite);
    fields.Optional("decals", decals);
    fields.Optional("color", color);
    fields.Optional("shading", shading);
}
