/*
 * Splits a label's glyphs at a vertical line that lies at the fill amount across the rect. Glyphs
 * left of the line keep their own colours, those right of it take the empty colour, and one that
 * the line crosses becomes two quads.
 */
#include "ui-effects/UITextFill.h"

#include "engine/content/Fields.h"
#include "engine/ui/Label.h"

namespace UIEffects {

namespace {

void AddPainted(VertexBuffer& vh, std::array<UIVertex, 4> quad, Color32 color) {
    for (UIVertex& vertex : quad) {
        vertex.color = color;
    }
    vh.AddQuad(quad);
}

// Leaves the colour unset, as AddPainted fills it in.
UIVertex Between(const UIVertex& from, const UIVertex& to, float t) {
    return {.position = Math::Lerp(from.position, to.position, t), .uv0 = Math::Lerp(from.uv0, to.uv0, t)};
}

} // namespace

void UITextFill::Describe(Fields& fields) {
    OptionalClamped(fields, "_fillAmount", _fillAmount);
    fields.Optional("_colorEmpty", _colorEmpty);
}

void UITextFill::ModifyMesh(VertexBuffer& vh) {
    if (GetComponent<Label>() == nullptr) {
        return;
    }
    const float line = GetRect().At({_fillAmount, 0}).x;
    const Color32 empty = Color32::From(_colorEmpty);
    // The copy must be taken before the buffer is cleared.
    vh.GetTriangleStream(cache);
    vh.Clear();
    for (std::size_t i = 0; i + 5 < cache.size(); i += 6) {
        // Six stream vertices make two triangles per glyph; these four are its distinct corners,
        // clockwise from the top left.
        const std::array glyph{cache[i], cache[i + 1], cache[i + 2], cache[i + 4]};
        const float left = glyph[0].position.x;
        const float right = glyph[1].position.x;
        if (line < left) {
            AddPainted(vh, glyph, empty);
        } else if (line > right || left == right) {
            vh.AddQuad(glyph);
        } else {
            // A glyph from 10 to 30 with the line at 15 gives 0.25.
            const float t = (line - left) / (right - left);
            const UIVertex top = Between(glyph[0], glyph[1], t);
            const UIVertex bottom = Between(glyph[3], glyph[2], t);
            AddPainted(vh, {glyph[0], top, bottom, glyph[3]}, HostColor());
            AddPainted(vh, {top, glyph[1], glyph[2], bottom}, empty);
        }
    }
}

} // namespace UIEffects
