/*
 * Replaces each vertex's colour with the host's colour times the result of the virtual
 * CalculateColor, so a subclass changes only that function to get another gradient.
 */
#include "ui-effects/Gradients.h"

#include "engine/content/Fields.h"

namespace UIEffects {

void UIGradient::Describe(Fields& fields) {
    fields.Optional("_from", _from);
    fields.Optional("_to", _to);
}

void UIGradient::ModifyMesh(VertexBuffer& vh) {
    if (!HasArea()) {
        return;
    }
    const Color32 color = HostColor();
    for (UIVertex& vertex : vh.Vertices()) {
        vertex.color = Multiply(color, CalculateColor(GetRect(), vertex.position));
    }
}

} // namespace UIEffects
