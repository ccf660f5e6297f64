/*
 * Reshapes an image's geometry while its mesh is being rebuilt. UIMirrorFill and UIMesh clear the
 * buffer and build new vertices, while UISlicedImage and UINativeImage move the vertices that are
 * already there and so depend on what was drawn before them. In each case the checks come before
 * the first change to the buffer, so an early return keeps the earlier mesh whole.
 */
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
    // The division runs on both axes, but where `size` is zero the mask picks the float maximum
    // instead of its result.
    return glm::mix(Vec2(std::numeric_limits<float>::max()), room / size, glm::greaterThan(size, Vec2(0)));
}

// Nine quads of four vertices.
constexpr int SlicedVertexCount = 36;

Vec3 Between(VertexBuffer& vh, std::size_t from, std::size_t to) {
    return GetUIVertex(vh, to).position - GetUIVertex(vh, from).position;
}

} // namespace

void UIMirrorFill::Describe(Fields& fields) {
    fields.Optional("_fillUvMinX", _fillUvMinX);
    fields.Optional("_fillUvMaxX", _fillUvMaxX);
    fields.Optional("_isXFlipped", _isXFlipped);
}

void UIMirrorFill::ModifyMesh(VertexBuffer& vh) {
    const Sprite* sprite = SpriteOf(GetComponent<Image>());
    if (sprite == nullptr || !HasArea()) {
        return;
    }
    vh.Clear();
    const Rect& rect = GetRect();
    const auto addColumn = [&](float left, float right, float leftU, float rightU) {
        AddVertices(vh, {left, rect.min.y}, {right, rect.Max().y}, {leftU, 0}, {rightU, 1}, HostColor());
    };
    // The cap keeps the sprite's proportions at the rect's height: a 64 by 32 sprite with
    // _fillUvMinX 0.5 in a rect 50 high gives 64 * 0.5 / 32 * 50 = 50.
    const float cap = sprite->size.x * _fillUvMinX / sprite->size.y * rect.size.y;
    // Unflipped with _fillUvMinX 0.3, the left cap runs from u 0 to 0.3 and the right one from 0.3
    // to 0, so both meet the middle column at 0.3. Flipping swaps the ends of the caps and leaves
    // the middle column as it is.
    const float outerU = _isXFlipped ? _fillUvMinX : 0;
    const float innerU = _isXFlipped ? 0 : _fillUvMinX;
    addColumn(rect.min.x, rect.min.x + cap, outerU, innerU);
    addColumn(rect.Max().x - cap, rect.Max().x, innerU, outerU);
    addColumn(rect.min.x + cap, rect.Max().x - cap, _fillUvMinX, _fillUvMaxX);
}

void UIMirrorFill::AddVertices(VertexBuffer& vh, Vec2 minPos, Vec2 maxPos, Vec2 uvMin, Vec2 uvMax, Color32 color) {
    AddUIVertexQuad(vh, CreateVertex(minPos, uvMin, color),
                    CreateVertex({minPos.x, maxPos.y}, {uvMin.x, uvMax.y}, color), CreateVertex(maxPos, uvMax, color),
                    CreateVertex({maxPos.x, minPos.y}, {uvMax.x, uvMin.y}, color));
}

void UIMesh::Describe(Fields& fields) {
    fields.Optional("_mesh", _mesh);
    fields.Optional("_uvOffset", _uvOffset);
    fields.Optional("_uv2Offset", _uv2Offset);
}

void UIMesh::ModifyMesh(VertexBuffer& vh) {
    const auto* image = GetComponent<Image>();
    if (_mesh == nullptr || image == nullptr || !HasArea() || !_mesh->GetGeometry().IsComplete()) {
        return;
    }
    const Mesh::Geometry& source = _mesh->GetGeometry();
    // Starting from a real vertex, not from zero, keeps the bounds right for a mesh that lies
    // wholly to one side of its origin.
    Vec3 min = source.vertices.front();
    Vec3 max = min;
    for (const Vec3& vertex : source.vertices) {
        min = glm::min(min, vertex);
        max = glm::max(max, vertex);
    }
    // A mesh without width or height would make the fit below divide by zero. One that is flat in
    // z is fine, as depth is never divided by.
    if (min.x == max.x || min.y == max.y) {
        return;
    }
    const Vec2 fit = GetRect().size / Vec2(max - min);
    // A 2 by 2 mesh in a 200 by 100 rect fits 100 and 50 times. Keeping the aspect scales all axes
    // by 50; otherwise x takes 100, y takes 50 and depth the larger, 100.
    const Vec3 scale = image->PreserveAspect() ? Vec3(std::min(fit.x, fit.y)) : Vec3(fit, std::max(fit.x, fit.y));

    vh.Clear();
    // Writes one vertex per index instead of sharing them, so each run of three vertices is a
    // triangle. Colours, normals and uv2 have fallbacks when the mesh lacks them, and _uv2Offset
    // then has no effect.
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

// A value within the tolerance is not stored either, so a slow drift is measured against the last
// stored offset and gets through once it has grown enough.
void UIMesh::ChangeOffset(Vec2& field, Vec2 value) {
    if (!Vector2Extension::Approximately(field, value)) {
        Store(field, value);
    }
}

void UISlicedImage::Describe(Fields& fields) {
    fields.Optional("_modifier", _modifier);
}

void UISlicedImage::ModifyMesh(VertexBuffer& vh) {
    const auto* image = GetComponent<Image>();
    const Sprite* sprite = SpriteOf(image);
    // The fixed indices below reach up to 35, so a mesh with another vertex count is left as
    // drawn.
    if (sprite == nullptr || image->GetType() != Image::Type::Sliced || vh.VertexCount() != SlicedVertexCount ||
        Object().GetComponentInParent<Canvas>() == nullptr) {
        return;
    }
    // Must run before the corners move, because the limit is measured from the drawn borders. The
    // plain assignment changes the property without asking for another rebuild in the middle of
    // this one.
    _modifier = std::clamp(_modifier, 0.0F, CalculateMaxValue(*sprite, vh));
    const float value = 1 - _modifier;
    // The lists read the quads column by column from the left, each column from the bottom up. The
    // calls take the bottom left, bottom right, top left and top right corners, and each first
    // list holds the four vertices that share one inner grid point.
    AdjustCorners(vh, 0, 2, value, {2, 7, 13, 16}, {3, 12}, {1, 4});
    AdjustCorners(vh, 27, 25, value, {25, 28, 14, 19}, {15, 24}, {26, 31});
    AdjustCorners(vh, 9, 11, value, {11, 20, 17, 6}, {10, 21}, {8, 5});
    AdjustCorners(vh, 34, 32, value, {32, 23, 29, 18}, {22, 33}, {30, 35});
}

float UISlicedImage::CalculateMaxValue(const Sprite& sprite, VertexBuffer& vh) const {
    // The image may have drawn its borders larger than the sprite has them.
    const Vec2 drawn = Between(vh, 0, 2) + Between(vh, 32, 34);
    // Borders that total 40 by 20 in a 100 by 60 rect fit 2.5 and 3 times. The smaller, 2.5, is
    // the limit on both axes, so the borders keep their proportions.
    const Vec2 limit = Fit(GetRect().size, glm::max(sprite.border.Total(), drawn));
    return std::min(limit.x, limit.y);
}

void UISlicedImage::AdjustCorners(VertexBuffer& vh, std::size_t vCornerIndex, std::size_t vReferenceIndex, float value,
                                  Indices adjust, Indices adjustXOnly, Indices adjustYOnly) {
    // Taken once before anything moves, since the reference vertex is itself among those in
    // `adjust`.
    const Vec3 direction = Between(vh, vReferenceIndex, vCornerIndex) * value;
    AdjustVertices(vh, adjust, direction);
    AdjustVertices(vh, adjustXOnly, direction * Math::Right);
    AdjustVertices(vh, adjustYOnly, direction * Math::Up);
}

void UISlicedImage::AdjustVertices(VertexBuffer& vh, Indices indices, Vec3 direction) {
    for (const std::size_t index : indices) {
        AdjustVertex(vh, index, direction);
    }
}

void UINativeImage::Describe(Fields& fields) {
    fields.Optional("_useNativeSize", _useNativeSize);
    fields.Optional("_allowScaling", _allowScaling);
    fields.Optional("_scalingValue", _scalingValue);
}

void UINativeImage::ModifyMesh(VertexBuffer& vh) {
    constexpr float SmallestScaling = 0.01F;

    const auto* image = GetComponent<Image>();
    const Sprite* sprite = SpriteOf(image);
    if (sprite == nullptr || !_useNativeSize || !HasArea()) {
        return;
    }
    // The floor keeps a zero or negative scaling value from collapsing or mirroring the quad.
    Vec2 size = sprite->size * (_allowScaling ? std::max(SmallestScaling, _scalingValue) : 1);
    // Divides by the worst overshoot, and the 1 keeps small sprites from growing. A 200 by 50
    // sprite in a 100 by 100 rect has ratios 2 and 0.5, so it becomes 100 by 25.
    size /= std::max({size.x / GetRect().size.x, size.y / GetRect().size.y, 1.0F});
    AdjustVertices(vh, size.x, size.y, image->PreserveAspect());
}

void UINativeImage::AdjustVertices(VertexBuffer& vh, float targetWidth, float targetHeight, bool preserveAspect) const {
    Vec2 scale = Vec2(targetWidth, targetHeight) / GetRect().size;
    // A quad drawn with its aspect kept fills the rect on one axis only. For a 40 by 10 sprite in
    // a 100 by 100 rect the scales are 0.4 and 0.1, and using 0.4 for both turns a quad of 100 by
    // 25 into 40 by 10.
    if (preserveAspect) {
        scale = Vec2(std::max(scale.x, scale.y));
    }
    for (UIVertex& vertex : vh.Vertices()) {
        vertex.position *= Vec3(scale, 1);
    }
}

} // namespace UIEffects
