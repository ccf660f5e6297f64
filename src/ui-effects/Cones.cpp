#include "ui-effects/Cones.h"

#include "engine/content/Fields.h"

namespace UIEffects {

using UIVertexHelper::Create;

void UICone::Describe(Fields& fields) {
    OptionalClamped(fields, "topAlpha", _topAlpha);
    OptionalClamped(fields, "horizontalSplit", _horizontalSplit);
    OptionalClamped(fields, "topConeSize", _topConeSize);
    OptionalClamped(fields, "bottomConeSize", _bottomConeSize);
}

void UICone::ModifyMesh(VertexBuffer& vh) {
    if (!HasArea()) {
        return;
    }
    vh.Clear();
    const std::array<float, 4> lines{0, _horizontalSplit / 2, 1 - _horizontalSplit / 2, 1};
    const auto corner = [&](std::size_t line, bool top) {
        const Vec2 uv(lines[line], top ? 1 : 0);
        const Vec2 position = GetRect().At(uv) * Vec2(top ? _topConeSize : _bottomConeSize, 1);
        const float alpha = line == 0 || line == 3 ? 0 : top ? _topAlpha : 1;
        return UIVertex{.position = Vec3(position, 0), .color = WithAlphaScaled(HostColor(), alpha), .uv0 = uv};
    };
    for (std::size_t column = 0; column < 3; ++column) {
        std::array quad{corner(column, false), corner(column + 1, false), corner(column + 1, true),
                        corner(column, true)};
        if (column == 2) {
            // Split along the other diagonal, so that the two sides fade alike.
            std::ranges::reverse(quad);
        }
        vh.AddQuad(quad);
    }
}

void UITopCone::Describe(Fields& fields) {
    OptionalClamped(fields, "alpha", _alpha);
    OptionalClamped(fields, "split", _split);
    OptionalClamped(fields, "size", _size);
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
    if (narrowing > 0 && top[1].position.x > top[2].position.x) {
        const float height = rect.size.y / narrowing * (rect.size.x / 2 - band);
        top[1].position = top[2].position = {rect.Center().x, rect.min.y + height, 0};
        vh.AddQuad(top);
    }
    AddUIVertexQuad(vh, bottom[0], bottom[1], top[1], top[0]);
    AddUIVertexQuad(vh, bottom[1], bottom[2], top[2], top[1]);
    AddUIVertexQuad(vh, bottom[3], bottom[2], top[2], top[3]);
}

void UITriangle::Describe(Fields& fields) {
    fields.Optional("border", _border);
    fields.Optional("image", image);
}

void UITriangle::ModifyMesh(VertexBuffer& vh) {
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
    const UIVertex left = Create(rect.At({half, 0}), {half, 0}, solid);
    const UIVertex right = Create(rect.At({1 - half, 0}), {1 - half, 0}, solid);
    const UIVertex tip = Create({rect.Center().x, rect.Max().y - rect.size.x * half}, {0.5F, 1 - half}, solid);
    AddUIVertexQuad(vh, outer({0, 0}), left, tip, outer({0.5F, 1}));
    AddUIVertexQuad(vh, tip, outer({0.5F, 1}), outer({1, 0}), right);
    AddUIVertexQuad(vh, left, right, tip, tip);
}

} // namespace UIEffects
