/*
 * Hands the batcher a mask shape, placed by the rect's own transform: the image's mesh and sprite,
 * or a plain quad.
 */
#include "engine/ui/Mask.h"

#include "engine/content/Fields.h"
#include "engine/render/Batcher.h"
#include "engine/ui/Image.h"

void Mask::Describe(Fields& fields) {
    fields.Optional("showGraphic", showGraphic);
}

void Mask::Push(Batcher& batcher) const {
    const RectTransform& rect = GetRectTransform();
    // The cast gives null both for no graphic and for one of another kind.
    if (auto* image = dynamic_cast<Image*>(rect.parts.graphic)) {
        const VertexBuffer& mesh = image->GetMesh();
        batcher.PushMask(image->DrawnVertices(), mesh.Indices(), image->ShownSprite(), rect.LocalToWorld());
    } else {
        batcher.PushMask(MakeQuad(rect.GetRect()), QuadIndices, nullptr, rect.LocalToWorld());
    }
}
