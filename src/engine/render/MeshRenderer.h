#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"

// Shows a solid: it hides whatever is drawn later and lies behind it. It is lit from the viewer's upper left, as the
// drawings are.
class MeshRenderer : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(const DrawContext& context) override;

    // Nothing shows unless both are set.
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Color color;
};
