/*
 * Replaces an image's quad with geometry laid out on spokes around the local origin, half the
 * rect's size long on each axis. The angle between spokes is the covered range divided by the
 * segment count. UIGlow gives each segment its own quads, while UICircleLine writes four vertices
 * per spoke and joins neighbouring spokes by index. With no segments the loops do not run, and the
 * cleared mesh stays empty.
 */
#include "ui-effects/RadialShapes.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"

namespace UIEffects {

using UIVertexHelper::Create;

void UIGlow::Describe(Fields& fields) {
    fields.Optional("_color0", _color0);
    fields.Optional("_color1", _color1);
    fields.Optional("_color2", _color2);
    fields.Optional("_segments", _segments);
    fields.Optional("_intensity", _intensity);
    fields.Optional("_range", _range);
    fields.Optional("_startAngle", _startAngle);
}

void UIGlow::ModifyMesh(VertexBuffer& vh) {
    if (GetComponent<Image>() == nullptr || !HasArea()) {
        return;
    }
    vh.Clear();
    const Color32 color = HostColor();
    // One point on a spoke; position and uv grow with the same `reach`. With 4 segments, a range
    // of 0.5 and a start of 0, index 1 lies at 0.5 * 360 / 4 = 45 degrees.
    const auto spoke = [&](int index, float reach, Color32 stop) {
        const float angle = _range * 360 / static_cast<float>(_segments) * static_cast<float>(index) + _startAngle;
        return Create(CalculatePosition(angle, GetRect().size / 2.0F) * reach, CalculateUv0(angle, reach),
                      Multiply(stop, color));
    };
    const UIVertex origin = Create(Vec2(0), Vec2(0.5F), Multiply(_color0, color));
    for (int i = 0; i < _segments; ++i) {
        const UIVertex from = spoke(i, _intensity, _color1);
        const UIVertex to = spoke(i + 1, _intensity, _color1);
        // The inner wedge is a triangle, so the origin is given twice to fill the four places of a
        // quad.
        AddUIVertexQuad(vh, origin, origin, from, to);
        AddUIVertexQuad(vh, from, to, spoke(i + 1, 1, _color2), spoke(i, 1, _color2));
    }
}

void UICircleLine::Describe(Fields& fields) {
    fields.Optional("_segments", _segments);
    fields.Optional("_thickness", _thickness);
    fields.Optional("_border", _border);
    fields.Optional("_range", _range);
    fields.Optional("_startAngle", _startAngle);
}

void UICircleLine::ModifyMesh(VertexBuffer& vh) {
    if (GetComponent<Image>() == nullptr || !HasArea()) {
        return;
    }
    vh.Clear();
    const Vec2 size = GetRect().size;
    // Half of the fading share goes to each edge. Thickness 10 and border 0.4 give a fade of 2, so
    // the rings lie at insets 0, 2, 8 and 10, with the outermost and innermost transparent.
    const float fade = _thickness * _border * 0.5F;
    const Color32 solid = HostColor();
    const Color32 clear = WithAlphaScaled(solid, 0);
    const std::array<std::pair<float, Color32>, 4> rings{
        {{0, clear}, {fade, solid}, {_thickness - fade, solid}, {_thickness, clear}}};
    for (int i = 0; i < _segments; ++i) {
        const float angle = _range * 360 / static_cast<float>(_segments) * static_cast<float>(i) + _startAngle;
        for (const auto& [inset, color] : rings) {
            const Vec2 position = Direction(angle) * (size / 2.0F - inset);
            vh.AddVertex(Create(position, position / size * 0.5F + 0.5F, color));
        }
    }
    // A full turn needs a strip that joins the last spoke to the first; an open arc has one strip
    // fewer than it has spokes.
    const int strips = _range == 1 ? _segments : _segments - 1;
    for (int strip = 0; strip < strips; ++strip) {
        for (int band = 0; band < 3; ++band) {
            const int here = 4 * strip + band;
            // The remainder closes the ring: with 32 segments there are 128 vertices, and the last
            // strip, which starts at 124, continues at 0.
            const int next = (here + 4) % vh.VertexCount();
            vh.AddTriangle(here, here + 1, next);
            vh.AddTriangle(here + 1, next, next + 1);
        }
    }
}

} // namespace UIEffects
