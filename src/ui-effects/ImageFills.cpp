#include "ui-effects/ImageFills.h"

#include "engine/content/Fields.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace UIEffects {

namespace {

const Sprite* SpriteOf(const Image* image) {
    return image != nullptr ? image->ShownSprite() : nullptr;
}

// How many times `size` goes into `room` on each axis; a size of nothing sets no limit.
Vec2 Fit(Vec2 room, Vec2 size) {
    return glm::mix(Vec2(std::numeric_limits<float>::max()), room / size, glm::greaterThan(size, Vec2(0)));
}

// The vertices of a sliced image that lie on the inner grid lines around one corner.
struct SliceCorner {
    std::size_t outer;
    std::array<std::size_t, 4> inner;
    std::array<std::size_t, 2> alongX;
    std::array<std::size_t, 2> alongY;
};

constexpr int SlicedVertexCount = 36;
constexpr std::array<SliceCorner, 4> SliceCorners{{
    {0, {2, 7, 13, 16}, {3, 12}, {1, 4}},
    {27, {25, 28, 14, 19}, {15, 24}, {26, 31}},
    {9, {11, 20, 17, 6}, {10, 21}, {8, 5}},
    {34, {32, 23, 29, 18}, {22, 33}, {30, 35}},
}};

} // namespace

void UIMirrorFill::Describe(Fields& fields) {
    fields.Optional("fillUvMinX", _fillUvMinX);
    fields.Optional("fillUvMaxX", _fillUvMaxX);
    fields.Optional("isXFlipped", _isXFlipped);
}

void UIMirrorFill::ModifyMesh(VertexBuffer& vh) {
    const Sprite* sprite = SpriteOf(GetComponent<Image>());
    if (sprite == nullptr || !HasArea()) {
        return;
    }
    vh.Clear();
    const Rect& rect = GetRect();
    const auto addColumn = [&](float left, float right, float leftU, float rightU) {
        const auto corner = [&](float x, float u, float v) {
            return UIVertexHelper::Create({x, rect.min.y + rect.size.y * v}, {u, v}, HostColor());
        };
        AddUIVertexQuad(vh, corner(left, leftU, 0), corner(left, leftU, 1), corner(right, rightU, 1),
                        corner(right, rightU, 0));
    };
    const float cap = sprite->size.x * _fillUvMinX / sprite->size.y * rect.size.y;
    const float outerU = _isXFlipped ? _fillUvMinX : 0;
    const float innerU = _isXFlipped ? 0 : _fillUvMinX;
    addColumn(rect.min.x, rect.min.x + cap, outerU, innerU);
    addColumn(rect.Max().x - cap, rect.Max().x, innerU, outerU);
    addColumn(rect.min.x + cap, rect.Max().x - cap, _fillUvMinX, _fillUvMaxX);
}

void UIMesh::Describe(Fields& fields) {
    fields.Optional("mesh", _mesh);
    fields.Optional("uvOffset", _uvOffset);
    fields.Optional("uv2Offset", _uv2Offset);
}

void UIMesh::ModifyMesh(VertexBuffer& vh) {
    const auto* image = GetComponent<Image>();
    if (_mesh == nullptr || image == nullptr || !HasArea() || !_mesh->GetGeometry().IsComplete()) {
        return;
    }
    const Mesh::Geometry& source = _mesh->GetGeometry();
    Vec3 min = source.vertices.front();
    Vec3 max = min;
    for (const Vec3& vertex : source.vertices) {
        min = glm::min(min, vertex);
        max = glm::max(max, vertex);
    }
    if (min.x == max.x || min.y == max.y) {
        return;
    }
    const Vec2 fit = GetRect().size / Vec2(max - min);
    const Vec3 scale = image->PreserveAspect() ? Vec3(std::min(fit.x, fit.y)) : Vec3(fit, std::max(fit.x, fit.y));

    vh.Clear();
    for (const int index : source.triangles) {
        const auto i = static_cast<std::size_t>(index);
        vh.AddVertex({.position = scale * (source.vertices[i] - (min + max) / 2.0F),
                      .normal = source.normals.empty() ? Math::Forward : source.normals[i],
                      .color = source.colors.empty() ? HostColor() : Multiply(source.colors[i], HostColor()),
                      .uv0 = source.uv[i] + _uvOffset,
                      .uv1 = source.uv2.empty() ? Vec2(0) : source.uv2[i] + _uv2Offset});
    }
    for (int first = 0; first < vh.VertexCount(); first += 3) {
        vh.AddTriangle(first, first + 1, first + 2);
    }
}

void UIMesh::ChangeOffset(Vec2& field, Vec2 value) {
    if (!Math::Approximately(field.x, value.x) || !Math::Approximately(field.y, value.y)) {
        Store(field, value);
    }
}

void UISlicedImage::Describe(Fields& fields) {
    fields.Optional("modifier", _modifier);
}

void UISlicedImage::ModifyMesh(VertexBuffer& vh) {
    const auto* image = GetComponent<Image>();
    const Sprite* sprite = SpriteOf(image);
    if (sprite == nullptr || image->GetType() != Image::Type::Sliced || vh.VertexCount() != SlicedVertexCount ||
        Object().GetComponentInParent<Canvas>() == nullptr) {
        return;
    }
    const std::span<UIVertex> vertices = vh.Vertices();
    const auto outwards = [&](const SliceCorner& corner) {
        return vertices[corner.outer].position - vertices[corner.inner.front()].position;
    };
    // The image may have drawn its borders larger than the sprite has them.
    const Vec2 drawn = outwards(SliceCorners.back()) - outwards(SliceCorners.front());
    const Vec2 limit = Fit(GetRect().size, glm::max(sprite->border.Total(), drawn));
    _modifier = std::clamp(_modifier, 0.0F, std::min(limit.x, limit.y));

    const auto move = [&](std::span<const std::size_t> indices, Vec3 offset) {
        for (const std::size_t index : indices) {
            vertices[index].position += offset;
        }
    };
    for (const SliceCorner& corner : SliceCorners) {
        const Vec3 offset = outwards(corner) * (1 - _modifier);
        move(corner.inner, offset);
        move(corner.alongX, offset * Math::Right);
        move(corner.alongY, offset * Math::Up);
    }
}

void UINativeImage::Describe(Fields& fields) {
    fields.Optional("useNativeSize", _useNativeSize);
    fields.Optional("allowScaling", _allowScaling);
    fields.Optional("scalingValue", _scalingValue);
}

void UINativeImage::ModifyMesh(VertexBuffer& vh) {
    constexpr float SmallestScaling = 0.01F;

    const auto* image = GetComponent<Image>();
    const Sprite* sprite = SpriteOf(image);
    if (sprite == nullptr || !_useNativeSize || !HasArea()) {
        return;
    }
    Vec2 scale = sprite->size * (_allowScaling ? std::max(SmallestScaling, _scalingValue) : 1) / GetRect().size;
    scale /= std::max({scale.x, scale.y, 1.0F});
    if (image->PreserveAspect()) {
        scale = Vec2(std::max(scale.x, scale.y));
    }
    for (UIVertex& vertex : vh.Vertices()) {
        vertex.position *= Vec3(scale, 1);
    }
}

} // namespace UIEffects
