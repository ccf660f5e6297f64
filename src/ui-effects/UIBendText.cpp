/*
 * Shifts each vertex across the chosen axis by the curve's offset at its place along that axis.
 */
#include "ui-effects/UIBendText.h"

#include "engine/content/Fields.h"

namespace UIEffects {

void UIBendText::Describe(Fields& fields) {
    fields.Optional("_curve", _curve);
    fields.Optional("_multiplier", _multiplier);
    fields.Optional("axis", axis);
}

void UIBendText::ModifyMesh(VertexBuffer& vh) {
    const Rect& rect = GetRect();
    // Guards the division in GetNormalizedValue.
    if (rect.size[Along()] <= 0) {
        return;
    }
    for (UIVertex& vertex : vh.Vertices()) {
        vertex.position[1 - Along()] += GetOffsetValue(GetNormalizedValue(rect, vertex.position));
    }
}

float UIBendText::GetNormalizedValue(const Rect& rect, Vec3 position) const {
    // Vertices that stick out of the rect take the curve's value at the nearer end.
    return Math::Clamp01((position[Along()] - rect.min[Along()]) / rect.size[Along()]);
}

} // namespace UIEffects
