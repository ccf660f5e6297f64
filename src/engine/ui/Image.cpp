/*
 * Builds the mesh that shows a sprite in a rect: nine quads when sliced, one quad otherwise. The
 * setters mark the vertices dirty when their value really changes; PopulateMesh then reads the
 * current state, and Submit draws the result with the same shown sprite.
 */
#include "engine/ui/Image.h"

#include "engine/content/Fields.h"
#include "engine/render/Batcher.h"
#include "engine/render/SpriteField.h"

namespace {

Rect Centered(const Rect& frame, Vec2 size) {
    return {frame.Center() - size / 2.0F, size};
}

} // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("type", type);
    fields.Optional("fillOrigin", fillOrigin);
    fields.Optional("fillAmount", fillAmount);
    fields.Optional("borderScale", borderScale);
    fields.Optional("preserveAspect", preserveAspect);
}

void Image::SetSprite(const Sprite* value) {
    if (std::exchange(sprite, value) != value) {
        SetVerticesDirty();
    }
}

void Image::SetOverrideSprite(const Sprite* value) {
    if (std::exchange(overrideSprite, value) != value) {
        SetVerticesDirty();
    }
}

Image::Type Image::GetType() const {
    if (type != Type::Automatic) {
        return type;
    }
    // The shown sprite decides, so an override with a border turns an automatic image from simple
    // to sliced while it is set.
    return ShownSprite() != nullptr && ShownSprite()->border.Total() != Vec2(0) ? Type::Sliced : Type::Simple;
}

void Image::SetFillAmount(float value) {
    // Clamped before the comparison, so that going from 1 to 1.5 counts as no change and rebuilds
    // nothing.
    value = Math::Clamp01(value);
    if (std::exchange(fillAmount, value) != value) {
        SetVerticesDirty();
    }
}

void Image::SetNativeSize() {
    if (sprite != nullptr) {
        GetRectTransform().SetSize(sprite->size);
    }
}

void Image::PopulateMesh(VertexBuffer& mesh) {
    Rect rect = GetRectTransform().GetRect();
    if (rect.size.x <= 0 || rect.size.y <= 0) {
        return;
    }
    const Sprite* shown = ShownSprite();
    const Type shape = GetType();
    if (shape == Type::Sliced && shown != nullptr) {
        AddSlices(mesh, rect);
        return;
    }

    // A 100 by 50 sprite in a 200 by 200 rect gives (2, 4). Without a sprite both factors are
    // equal, so neither branch below changes anything.
    const Vec2 stretch = shown != nullptr ? rect.size / shown->size : Vec2(1);
    Rect uv{{0, 0}, {1, 1}};
    if (shape == Type::Cover) {
        // With (2, 4) the uv is (0.5, 1) in size: x runs from 0.25 to 0.75, and the sprite's sides
        // are cropped.
        uv = Centered(uv, stretch / std::max(stretch.x, stretch.y));
    } else if (preserveAspect) {
        // With (2, 4) the smaller factor wins: the quad becomes 200 by 100, centred in the rect.
        rect = Centered(rect, rect.size / stretch * std::min(stretch.x, stretch.y));
    }
    if (shape == Type::Filled) {
        // Rect and uv are cut by the same part, so the sprite is cropped and not squeezed. The
        // rect may already have been narrowed by preserveAspect.
        uv = FilledPart();
        rect = {rect.At(uv.min), rect.size * uv.size};
    }
    mesh.AddQuad(MakeQuad(rect, MeshColor(), uv));
}

void Image::Submit(Batcher& batcher, std::span<const Vertex> /*vertices*/, std::span<const VertexIndex> /*indices*/,
                   const DrawState& state) {
    SubmitMesh(batcher, ShownSprite(), state);
}

// Needs a shown sprite, which PopulateMesh makes sure of before it calls.
void Image::AddSlices(VertexBuffer& mesh, const Rect& rect) const {
    const Sprite& shown = *ShownSprite();
    const Vec2 near(shown.border.left, shown.border.bottom);
    const Vec2 far(shown.border.right, shown.border.top);

    // The ends of a sprite that only stretches sideways keep their shape at any height.
    Vec2 scale(near.y + far.y == 0 ? rect.size.y / shown.size.y : borderScale);
    // Borders that would overlap shrink until they meet.
    scale = glm::min(scale, rect.size / glm::max(near + far, Vec2(1)));

    const std::array<Vec2, 4> lines{rect.min, rect.min + near * scale, rect.Max() - far * scale, rect.Max()};
    const std::array<Vec2, 4> uvs{Vec2(0), near / shown.size, 1.0F - far / shown.size, Vec2(1)};
    const auto cell = [](const std::array<Vec2, 4>& edges, int x, int y) {
        const Vec2 min(edges[x].x, edges[y].y);
        return Rect{min, Vec2(edges[x + 1].x, edges[y + 1].y) - min};
    };
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            mesh.AddQuad(MakeQuad(cell(lines, x, y), MeshColor(), cell(uvs, x, y)));
        }
    }
}

Rect Image::FilledPart() const {
    const int axis = fillOrigin == FillOrigin::Left || fillOrigin == FillOrigin::Right ? 0 : 1;
    Rect part{{0, 0}, {1, 1}};
    part.size[axis] = fillAmount;
    // An amount of 0.25 from the right starts at 0.75; from the left it starts at 0.
    part.min[axis] = fillOrigin == FillOrigin::Right || fillOrigin == FillOrigin::Top ? 1 - fillAmount : 0;
    return part;
}
