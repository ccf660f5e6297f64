#pragma once

#include "engine/content/DataAsset.h"
#include "engine/render/SpriteField.h"
#include "engine/render/Vertex.h"

#include <span>
#include <vector>

enum class MeshShape { Cube, Quad };

// A shape of flat, four-cornered faces, one unit across and centred on its origin. Each face shows a whole sprite, on
// the side from which its corners run clockwise.
class Mesh : public DataAsset {
public:
    void Describe(Fields& fields) override;

    // A cube's faces look towards -z, +x, +z, -x, +y and -y, in that order; a quad is the first of them.
    std::span<const Quad> Faces() const;

private:
    MeshShape shape = MeshShape::Cube;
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
