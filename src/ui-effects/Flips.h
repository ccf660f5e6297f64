#pragma once

#include "ui-effects/UIEffect.h"

namespace UIEffects {

// What the two flips share: the axes to mirror.
class FlipEffect : public UIEffect {
public:
    void Describe(Fields& fields) override;

    bool FlipX() const { return _flipX; }
    void SetFlipX(bool value) { Change(_flipX, value); }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool value) { Change(_flipY, value); }

protected:
    Vec2 Mirror(Vec2 point, Vec2 center) const {
        return glm::mix(point, 2.0F * center - point, glm::bvec2(_flipX, _flipY));
    }

private:
    bool _flipX = false;
    bool _flipY = false;
};

// Mirrors the mesh about the middle of the rect, wherever the pivot is.
class UIFlip : public FlipEffect {
public:
    void ModifyMesh(VertexBuffer& vh) override;
    Vec3 GetOffset() const { return {GetRect().Center(), 0}; }
};

// Mirrors an image's sprite within its mesh.
class UIFlipUVs : public FlipEffect {
public:
    void ModifyMesh(VertexBuffer& vh) override;
};

} // namespace UIEffects
