#include "ui-effects/Flips.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"

namespace UIEffects {

void FlipEffect::Describe(Fields& fields) {
    fields.Optional("_flipX", _flipX);
    fields.Optional("_flipY", _flipY);
}

void UIFlip::ModifyMesh(VertexBuffer& vh) {
    for (UIVertex& vertex : vh.Vertices()) {
        // Each flip is a half turn, so one alone also turns the back to the front.
        const float z = FlipX() == FlipY() ? vertex.position.z : -vertex.position.z;
        vertex.position = Vec3(Mirror(vertex.position, GetOffset()), z);
    }
}

void UIFlipUVs::ModifyMesh(VertexBuffer& vh) {
    if (const auto* image = GetComponent<Image>(); image != nullptr && image->ShownSprite() != nullptr) {
        for (UIVertex& vertex : vh.Vertices()) {
            vertex.uv0 = Mirror(vertex.uv0, Vec2(0.5F));
        }
    }
}

} // namespace UIEffects
