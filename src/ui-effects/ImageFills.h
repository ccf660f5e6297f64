#pragma once

#include "ui-effects/UIEffect.h"

class Mesh;
struct Sprite;

namespace UIEffects {

// Makes a bar of half a sprite: its first `fillUvMinX` as the left cap, that mirrored as the right cap, and the column
// from there to `fillUvMaxX` stretched between them.
class UIMirrorFill : public UIEffect {
public:
    void Describe(Fields& fields) override;
    void ModifyMesh(VertexBuffer& vh) override;

    float FillUvMinX() const { return _fillUvMinX; }
    void SetFillUvMinX(float value) { Change(_fillUvMinX, value); }
    float FillUvMaxX() const { return _fillUvMaxX; }
    void SetFillUvMaxX(float value) { Change(_fillUvMaxX, value); }
    bool IsXFlipped() const { return _isXFlipped; }
    void SetIsXFlipped(bool value) { Change(_isXFlipped, value); }

private:
    static void AddVertices(VertexBuffer& vh, Vec2 minPos, Vec2 maxPos, Vec2 uvMin, Vec2 uvMax, Color32 color);
    static UIVertex CreateVertex(Vec2 position, Vec2 uv, Color32 color) {
        return UIVertexHelper::Create(position, uv, color);
    }

    float _fillUvMinX = 1;
    float _fillUvMaxX = 1;
    bool _isXFlipped = false;
};

// Draws a mesh in the place of an image's quad, fitted to the rect and centred on the pivot.
class UIMesh : public UIEffect {
public:
    void Describe(Fields& fields) override;
    void ModifyMesh(VertexBuffer& vh) override;

    const Mesh* GetMesh() const { return _mesh; }
    void SetMesh(const Mesh* value) { Change(_mesh, value); }
    Vec2 UvOffset() const { return _uvOffset; }
    void SetUvOffset(Vec2 value) { ChangeOffset(_uvOffset, value); }
    Vec2 Uv2Offset() const { return _uv2Offset; }
    void SetUv2Offset(Vec2 value) { ChangeOffset(_uv2Offset, value); }

private:
    void ChangeOffset(Vec2& field, Vec2 value);

    const Mesh* _mesh = nullptr;
    Vec2 _uvOffset;
    Vec2 _uv2Offset;
};

// Scales the borders of a sliced image, at most until they meet.
class UISlicedImage : public UIEffect {
public:
    void Describe(Fields& fields) override;
    void ModifyMesh(VertexBuffer& vh) override;

    float Modifier() const { return _modifier; }
    void SetModifier(float value) { Change(_modifier, value); }

private:
    using Indices = std::initializer_list<std::size_t>;

    // The largest modifier whose borders still fit the rect.
    float CalculateMaxValue(const Sprite& sprite, VertexBuffer& vh) const;

    // Moves the inner grid lines around one corner by the share `value` of the way to it.
    static void AdjustCorners(VertexBuffer& vh, std::size_t vCornerIndex, std::size_t vReferenceIndex, float value,
                              Indices adjust, Indices adjustXOnly, Indices adjustYOnly);
    static void AdjustVertices(VertexBuffer& vh, Indices indices, Vec3 direction);
    static void AdjustVertex(VertexBuffer& vh, std::size_t index, Vec3 direction) {
        vh.Vertices()[index].position += direction;
    }

    float _modifier = 1;
};

// Shrinks an image's quad to its sprite's own size, or as much of that as fits the rect.
class UINativeImage : public UIEffect {
public:
    void Describe(Fields& fields) override;
    void ModifyMesh(VertexBuffer& vh) override;

    bool UseNativeSize() const { return _useNativeSize; }
    void SetUseNativeSize(bool value) { Change(_useNativeSize, value); }
    bool AllowScaling() const { return _allowScaling; }
    void SetAllowScaling(bool value) { Change(_allowScaling, value); }
    float ScalingValue() const { return _scalingValue; }
    void SetScalingValue(float value) { Change(_scalingValue, value); }

private:
    void AdjustVertices(VertexBuffer& vh, float targetWidth, float targetHeight, bool preserveAspect) const;

    bool _useNativeSize = false;
    bool _allowScaling = false;
    float _scalingValue = 1;
};

} // namespace UIEffects
