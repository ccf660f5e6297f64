#pragma once

#include "engine/render/Drawable.h"

// Draws everything on and below its object as one thing, so that the pieces of two figures never interleave.
// The pieces go by their order, then as they stand in the hierarchy; their depth and layer play no part.
class SortingGroup : public Drawable {
public:
    SortingGroup() { isSortingGroup = true; }

    void Describe(Fields& fields) override;
    void Draw(const DrawContext& context) override;

    // Claims the pieces for this frame.
    void Gather();

    Color tint;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void GatherFrom(const Transform& transform);
    static SortingGroup* On(const SceneObject& object);
    void Claim(Drawable& piece);

    std::vector<Drawable*> pieces;
};
