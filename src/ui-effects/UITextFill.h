#pragma once

#include "ui-effects/UIEffect.h"

namespace UIEffects {

// Colours a label like a progress bar: right of the fill line it has `colorEmpty`, and the glyph on the line is cut.
class UITextFill : public UIEffect {
public:
    void Describe(Fields& fields) override;
    void ModifyMesh(VertexBuffer& vh) override;

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float value) { Store(_fillAmount, Math::Clamp01(value)); }
    Color ColorEmpty() const { return _colorEmpty; }
    void SetColorEmpty(Color value) { Store(_colorEmpty, value); }

private:
    float _fillAmount = 0;
    Color _colorEmpty = Color::Black();
    std::vector<UIVertex> cache;
};

} // namespace UIEffects
