/*
 * Reads a mesh either as authored triangle lists or as a named shape, and turns a shape into
 * triangles as well. Describe appends the corners of whatever Faces returns, so the geometry and
 * the quads of a shape come from one source. OnValidate then checks that the lists agree with each
 * other.
 */
#include "engine/render/Mesh.h"

#include "engine/content/Fields.h"

namespace {

// Suits quarter turns only: they keep each corner half a unit from the centre on every axis, so
// sign has no value near zero to judge.
Quad CubeFace(Vec3 turn) {
    Quad face = MakeQuad({{-0.5F, -0.5F}, {1, 1}});
    for (Vertex& corner : face) {
        // Rounded, so that neighbouring faces share their corners exactly and leave no crack.
        corner.position = glm::sign(Math::Euler(turn) * (corner.position - Math::Forward / 2.0F)) / 2.0F;
    }
    return face;
}

} // namespace

bool Mesh::Geometry::IsComplete() const {
    const auto fits = [this](const auto& list) { return list.empty() || list.size() == vertices.size(); };
    const auto exists = [this](int index) { return index >= 0 && index < std::ssize(vertices); };
    // A uv list is compulsory, so a mesh without vertices fails as well.
    return !uv.empty() && fits(uv) && fits(uv2) && fits(normals) && fits(colors) && triangles.size() % 3 == 0 &&
           std::ranges::all_of(triangles, exists);
}

void Mesh::Describe(Fields& fields) {
    if (!fields.Optional("vertices", geometry.vertices)) {
        // Authored vertices leave the shape unset; Faces is then empty and the loop below adds
        // nothing.
        fields.Required("shape", shape);
    }
    fields.Optional("triangles", geometry.triangles);
    fields.Optional("uv", geometry.uv);
    fields.Optional("uv2", geometry.uv2);
    fields.Optional("normals", geometry.normals);
    fields.Optional("colors", geometry.colors);
    for (const Quad& face : Faces()) {
        // The indices go in before the face's own corners, while the vertex count is still their
        // base: a cube's second face starts at 4.
        for (const VertexIndex index : QuadIndices) {
            geometry.triangles.push_back(static_cast<int>(geometry.vertices.size() + index));
        }
        for (const Vertex& corner : face) {
            geometry.vertices.push_back(corner.position);
            geometry.uv.push_back(corner.uv);
        }
    }
}

void Mesh::OnValidate(Validation& validation) {
    validation.Check(geometry.IsComplete(), "the lists of the mesh do not match its vertices");
}

std::span<const Quad> Mesh::Faces() const {
    // Static, so that the spans returned stay valid after the call.
    static const std::array<Quad, 1> quad{MakeQuad({{-0.5F, -0.5F}, {1, 1}})};
    static const std::array cube{CubeFace({0, 0, 0}),  CubeFace({0, -90, 0}), CubeFace({0, 180, 0}),
                                 CubeFace({0, 90, 0}), CubeFace({90, 0, 0}),  CubeFace({-90, 0, 0})};
    if (!shape) {
        return {};
    }
    return shape == MeshShape::Cube ? std::span<const Quad>(cube) : quad;
}

void Material::Describe(Fields& fields) {
    fields.Optional("sprite", sprite);
    fields.Optional("decals", decals);
    fields.Optional("color", color);
    fields.Optional("shading", shading);
}
