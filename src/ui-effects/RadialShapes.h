#pragma once

#include "ui-effects/UIEffect.h"

namespace UIEffects {

// Turns an image into a soft ellipse around its pivot: `color0` in the middle, `color1` at the share `intensity` of
// the radius, `color2` at the rim. `range` is the share of a full turn, counter-clockwise from `startAngle`.
class UIGlow : public UIEffect {
public:
    void Describe(Fields& fields) override;
    void ModifyMesh(VertexBuffer& vh) override;

    Color32 Color0() const { return _color0; }
    void SetColor0(Color32 value) { Change(_color0, value); }
    Color32 Color1() const { return _color1; }
    void SetColor1(Color32 value) { Change(_color1, value); }
    Color32 Color2() const { return _color2; }
    void SetColor2(Color32 value) { Change(_color2, value); }
    int Segments() const { return _segments; }
    void SetSegments(int value) { Change(_segments, value); }
    float Intensity() const { return _intensity; }
    void SetIntensity(float value) { Change(_intensity, value); }
    float Range() const { return _range; }
    void SetRange(float value) { Change(_range, value); }
    float StartAngle() const { return _startAngle; }
    void SetStartAngle(float value) { Change(_startAngle, value); }

private:
    // The point on the rim, and the place in the sprite at a share of the way there.
    static Vec2 CalculatePosition(float angle, Vec2 extents) { return Direction(angle) * extents; }
    static Vec2 CalculateUv0(float angle, float intensity) { return 0.5F + Direction(angle) * intensity * 0.5F; }

    Color32 _color0;
    Color32 _color1{.a = 128};
    Color32 _color2{.a = 0};
    int _segments = 32;
    float _intensity = 0;
    float _range = 1;
    float _startAngle = 0;
};

// Turns an image into a ring or an arc around its pivot. `border` is the share of the thickness that fades out.
class UICircleLine : public UIEffect {
public:
    void Describe(Fields& fields) override;
    void ModifyMesh(VertexBuffer& vh) override;

    int Segments() const { return _segments; }
    void SetSegments(int value) { Change(_segments, value); }
    float Thickness() const { return _thickness; }
    void SetThickness(float value) { Change(_thickness, value); }
    float Border() const { return _border; }
    void SetBorder(float value) { Change(_border, value); }
    float Range() const { return _range; }
    void SetRange(float value) { Change(_range, value); }
    float StartAngle() const { return _startAngle; }
    void SetStartAngle(float value) { Change(_startAngle, value); }

private:
    int _segments = 32;
    float _thickness = 1;
    float _border = 0;
    float _range = 1;
    float _startAngle = 0;
};

} // namespace UIEffects
