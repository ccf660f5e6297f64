#pragma once

#include "engine/animation/Curve.h"
#include "ui-effects/UIEffect.h"

namespace UIEffects {

// Bends a graphic along a curve that spans its rect: each vertex moves across the axis by half of `multiplier` times
// the curve's value.
class UIBendText : public UIEffect {
public:
    void Describe(Fields& fields) override;
    void ModifyMesh(VertexBuffer& vh) override;

    const Curve& GetCurve() const { return _curve; }
    void SetCurve(const Curve& value) { Store(_curve, value); }
    float Multiplier() const { return _multiplier; }
    void SetMultiplier(float value) { Change(_multiplier, value); }

private:
    enum class EAxis : std::uint8_t { X, Y };

    int Along() const { return axis == EAxis::X ? 0 : 1; }
    float GetNormalizedValue(const Rect& rect, Vec3 position) const;
    float GetOffsetValue(float normalized) const { return _curve.Evaluate(normalized) * _multiplier * 0.5F; }

    Curve _curve{0.0F};
    float _multiplier = 1;
    EAxis axis = EAxis::X;
};

} // namespace UIEffects
