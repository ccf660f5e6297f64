/*
 * Replaces the mesh of a UI element with a few coloured quads whose edges fade to transparent.
 * Each ModifyMesh first checks that there is an area to fill and only then clears the buffer, so
 * an element without one keeps the mesh it came with. The shapes differ in how they narrow: UICone
 * scales its corners, UITopCone moves its upper row inwards, and UITriangle runs up to a tip.
 */
#include "ui-effects/Cones.h"

#include "engine/content/Fields.h"

namespace UIEffects {

using UIVertexHelper::Create;

void UICone::Describe(Fields& fields) {
    OptionalClamped(fields, "_topAlpha", _topAlpha);
    OptionalClamped(fields, "_horizontalSplit", _horizontalSplit);
    OptionalClamped(fields, "_topConeSize", _topConeSize);
    OptionalClamped(fields, "_bottomConeSize", _bottomConeSize);
}

void UICone::ModifyMesh(VertexBuffer& vh) {
    if (!HasArea()) {
        return;
    }
    vh.Clear();
    // A split of 0.1 puts the lines at 0, 0.05, 0.95 and 1: each side fades over half of the
    // split, and a split of 1 leaves the middle column no width.
    const std::array<float, 4> lines{0, _horizontalSplit / 2, 1 - _horizontalSplit / 2, 1};
    const Color32 clear = WithAlphaScaled(HostColor(), 0);
    const std::array colors{clear, HostColor(), HostColor(), clear};
    for (std::size_t column = 0; column < 3; ++column) {
        const Vec2 minUv(lines[column], 0);
        const Vec2 maxUv(lines[column + 1], 1);
        // The right column mirrors the left one, so that the two sides fade alike.
        vh.AddQuad(CreateQuad(GetRect().At(minUv), GetRect().At(maxUv), minUv, maxUv, colors[column],
                              colors[column + 1], column == 2));
    }
}

std::array<UIVertex, 4> UICone::CreateQuad(Vec2 minPosition, Vec2 maxPosition, Vec2 minUv, Vec2 maxUv, Color32 minColor,
                                           Color32 maxColor, bool inverse) const {
    const auto corner = [&](bool right, bool top) {
        const glm::bvec2 atMax(right, top);
        // Positions count from the pivot, so scaling x draws the corners towards it. With a
        // centred pivot, a width of 100 and a size of 0.5, the corners at -50 and 50 move to -25
        // and 25.
        const Vec2 position = glm::mix(minPosition, maxPosition, atMax) * Vec2(top ? _topConeSize : _bottomConeSize, 1);
        return UIVertex{.position = Vec3(position, 0),
                        .color = WithAlphaScaled(right ? maxColor : minColor, top ? _topAlpha : 1),
                        .uv0 = glm::mix(minUv, maxUv, atMax)};
    };
    std::array quad{corner(false, false), corner(true, false), corner(true, true), corner(false, true)};
    if (inverse) {
        std::ranges::reverse(quad);
    }
    return quad;
}

void UITopCone::Describe(Fields& fields) {
    OptionalClamped(fields, "_alpha", _alpha);
    OptionalClamped(fields, "_split", _split);
    OptionalClamped(fields, "_size", _size);
}

void UITopCone::ModifyMesh(VertexBuffer& vh) {
    if (!HasArea()) {
        return;
    }
    vh.Clear();
    const Rect& rect = GetRect();
    const float band = rect.size.x * _split * 0.5F;
    const float narrowing = rect.size.x * (1 - _size) * 0.5F;
    const Color32 clear = WithAlphaScaled(HostColor(), 0);
    const auto row = [&](float y, float inset, Color32 inner) {
        const float left = rect.min.x + inset;
        const float right = rect.Max().x - inset;
        return std::array{Create({left, y}, clear), Create({left + band, y}, inner), Create({right - band, y}, inner),
                          Create({right, y}, clear)};
    };
    const auto bottom = row(rect.min.y, 0, HostColor());
    auto top = row(rect.Max().y, narrowing, WithAlphaScaled(HostColor(), _alpha));
    // The soft bands keep their width, so when the top is narrower than both together their inner
    // edges cross below it. Take a width of 100, a height of 200, a split of 0.4 and a size of
    // 0.2: the band is 20 and the narrowing 40, so the inner corners would land at 60 and 40. They
    // are joined instead where the edges meet, at 200 / 40 * (50 - 20) = 150. The extra quad fills
    // the gap between that point and the top.
    if (narrowing > 0 && top[1].position.x > top[2].position.x) {
        const float height = rect.size.y / narrowing * (rect.size.x / 2 - band);
        top[1].position = top[2].position = {rect.Center().x, rect.min.y + height, 0};
        vh.AddQuad(top);
    }
    AddUIVertexQuad(vh, bottom[0], bottom[1], top[1], top[0]);
    AddUIVertexQuad(vh, bottom[1], bottom[2], top[2], top[1]);
    // Listed from the outer edge inwards like the left band, so that its diagonal mirrors the one
    // there and both sides fade alike.
    AddUIVertexQuad(vh, bottom[3], bottom[2], top[2], top[3]);
}

void UITriangle::Describe(Fields& fields) {
    fields.Optional("_border", _border);
    fields.Optional("image", image);
}

void UITriangle::ModifyMesh(VertexBuffer& vh) {
    // The image is looked up once and kept. Its colour is used here, so without an image the mesh
    // stays as it is.
    if (!image) {
        image = GetComponent<Image>();
    }
    if (!image || !HasArea()) {
        return;
    }
    vh.Clear();
    const Rect& rect = GetRect();
    const float half = _border * 0.5F;
    const Color32 solid = Color32::From(image->GetColor());
    const auto outer = [&](Vec2 uv) { return Create(rect.At(uv), uv, WithAlphaScaled(solid, 0)); };
    // With a border of 0.2 the solid base runs from 0.1 to 0.9 of the width, and the rest on each
    // side fades out.
    const UIVertex left = Create(rect.At({half, 0}), {half, 0}, solid);
    const UIVertex right = Create(rect.At({1 - half, 0}), {1 - half, 0}, solid);
    const UIVertex tip = Create({rect.Center().x, rect.Max().y - rect.size.x * half}, {0.5F, 1 - half}, solid);
    AddUIVertexQuad(vh, outer({0, 0}), left, tip, outer({0.5F, 1}));
    AddUIVertexQuad(vh, tip, outer({0.5F, 1}), outer({1, 0}), right);
    // The tip is given twice, which folds the quad into the solid triangle in the middle.
    AddUIVertexQuad(vh, left, right, tip, tip);
}

} // namespace UIEffects
