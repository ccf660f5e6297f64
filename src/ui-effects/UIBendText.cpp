#include "ui-effects/UIBendText.h"

#include "engine/content/Fields.h"

namespace UIEffects {

void UIBendText::Describe(Fields& fields) {
    fields.Optional("curve", _curve);
    fields.Optional("multiplier", _multiplier);
    fields.Optional("axis", axis);
}

void UIBendText::ModifyMesh(VertexBuffer& vh) {
    const Rect& rect = GetRect();
    const int along = axis == EAxis::X ? 0 : 1;
    if (rect.size[along] <= 0) {
        return;
    }
    for (UIVertex& vertex : vh.Vertices()) {
        const float place = Math::Clamp01((vertex.position[along] - rect.min[along]) / rect.size[along]);
        vertex.position[1 - along] += _curve.Evaluate(place) * _multiplier * 0.5F;
    }
}

} // namespace UIEffects
