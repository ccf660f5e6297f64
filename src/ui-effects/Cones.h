#pragma once

#include "engine/ui/Image.h"
#include "ui-effects/UIEffect.h"

namespace UIEffects {

// A beam of light with soft sides, whose top and bottom narrow towards the pivot. `horizontalSplit` is the share of
// the width that fades out.
class UICone : public UIEffect {
public:
    void Describe(Fields& fields) override;
    void ModifyMesh(VertexBuffer& vh) override;

    float TopAlpha() const { return _topAlpha; }
    void SetTopAlpha(float value) { ChangeClamped(_topAlpha, value); }
    float HorizontalSplit() const { return _horizontalSplit; }
    void SetHorizontalSplit(float value) { ChangeClamped(_horizontalSplit, value); }
    float TopConeSize() const { return _topConeSize; }
    void SetTopConeSize(float value) { ChangeClamped(_topConeSize, value); }
    float BottomConeSize() const { return _bottomConeSize; }
    void SetBottomConeSize(float value) { ChangeClamped(_bottomConeSize, value); }

private:
    // One column. `inverse` splits it along the other diagonal.
    std::array<UIVertex, 4> CreateQuad(Vec2 minPosition, Vec2 maxPosition, Vec2 minUv, Vec2 maxUv, Color32 minColor,
                                       Color32 maxColor, bool inverse) const;

    float _topAlpha = 1;
    float _horizontalSplit = 0.1F;
    float _topConeSize = 1;
    float _bottomConeSize = 1;
};

// A beam whose soft sides keep their width while its top narrows to `size`, and at last to a point.
class UITopCone : public UIEffect {
public:
    void Describe(Fields& fields) override;
    void ModifyMesh(VertexBuffer& vh) override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float value) { ChangeClamped(_alpha, value); }
    float Split() const { return _split; }
    void SetSplit(float value) { ChangeClamped(_split, value); }
    float Size() const { return _size; }
    void SetSize(float value) { ChangeClamped(_size, value); }

private:
    float _alpha = 1;
    float _split = 0.1F;
    float _size = 1;
};

// A triangle that points up, in the colour of an image. `border` is how far its slanted edges fade.
class UITriangle : public UIEffect {
public:
    void Describe(Fields& fields) override;
    void ModifyMesh(VertexBuffer& vh) override;

    float Border() const { return _border; }
    void SetBorder(float value) { Change(_border, value); }

private:
    float _border = 0;
    Ref<Image> image;
};

} // namespace UIEffects
