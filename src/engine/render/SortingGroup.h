#pragma once

#include "engine/render/Drawable.h"

// Draws everything on and below its object as one thing, so that the pieces of two figures never interleave.
// The pieces go by their order, then as they stand in the hierarchy; their depth and layer play no part.
class SortingGroup : public Drawable {
public:
    SortingGroup() { isSortingGroup = true; }

    void Describe(Fields& fields) override;
    void Draw(const DrawContext& context) override;

    // Whether the pieces of any group may have changed since they were last claimed: a group has come or gone, or the
    // hierarchy below one of them has changed. Changes elsewhere leave the groups alone.
    static bool AnyChanged();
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
    std::uint64_t gatheredVersion = 0;

    static inline bool groupsChanged = true;
};
