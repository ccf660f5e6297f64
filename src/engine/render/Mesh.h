#pragma once

#include "engine/content/DataAsset.h"
#include "engine/render/SpriteField.h"
#include "engine/render/Vertex.h"

#include <optional>
#include <span>
#include <vector>

enum class MeshShape { Cube, Quad };

// A shape of flat, four-cornered faces, one unit across and centred on its origin. Each face shows a whole sprite, on
// the side from which its corners run clockwise.
class Mesh : public DataAsset {
public:
    // Triangles, as the interface draws a mesh. They may be authored in the place of a shape, which leaves no faces.
    struct Geometry {
        // There are whole triangles, and each vertex has a uv and an entry in every other list that is given.
        bool IsComplete() const;

        std::vector<Vec3> vertices;
        std::vector<int> triangles;
        std::vector<Vec2> uv;
        std::vector<Vec2> uv2;
        std::vector<Vec3> normals;
        std::vector<Color32> colors;
    };

    void Describe(Fields& fields) override;
    void OnValidate(Validation& validation) override;

    const Geometry& GetGeometry() const { return geometry; }

    // A cube's faces look towards -z, +x, +z, -x, +y and -y, in that order; a quad is the first of them.
    std::span<const Quad> Faces() const;

private:
    std::optional<MeshShape> shape;
    Geometry geometry;
};

// What the faces of a mesh look like.
class Material : public DataAsset {
public:
    void Describe(Fields& fields) override;

    // Covers every face; null is plain colour.
    const Sprite* sprite = nullptr;
    // Laid over the first faces, one each: the pips of a die.
    std::vector<const Sprite*> decals;
    Color color;
    // How much darker a face is when it is turned away from the light.
    float shading = 0.35F;
};
