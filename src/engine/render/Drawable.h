#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Transform.h"

class Batcher;
class Camera;

// What a drawable is being drawn with.
struct DrawContext {
    Batcher& batcher;
    const Camera& camera;
    // The tint of the sorting groups around it.
    Color tint;
};

// Anything that the cameras show. Lower orders are drawn first, and within one order what is farther away.
class Drawable : public Component {
public:
    void Describe(Fields& fields) override;

    // The batcher is testing depth without writing it, and is to be left so.
    virtual void Draw(const DrawContext& context) = 0;

    Drawable* AsDrawable() final { return this; }

    int order = 0;
    bool fog = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Renderer;
    friend class SortingGroup;

    bool isGrouped = false;
    // Set by the sorting group itself.
    bool isSortingGroup = false;
};
