/*
 * Builds a line from quads, traced once along a cubic curve or along each stretch between
 * neighbouring points. Fewer than two points give no quads.
 */
#include "engine/ui/UILine.h"

#include "engine/content/Fields.h"
#include "engine/render/Batcher.h"
#include "engine/render/SpriteField.h"

void UILine::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("points", points);
    fields.Optional("sprite", sprite);
    fields.Optional("thickness", thickness);
    fields.Optional("resolution", resolution);
    fields.Optional("gap", gap);
    fields.Optional("bezier", bezier);
}

void UILine::SetPoints(std::vector<Vec2> value) {
    points = std::move(value);
    SetVerticesDirty();
}

void UILine::SetResolution(float value) {
    resolution = value;
    SetVerticesDirty();
}

void UILine::PopulateMesh(VertexBuffer& mesh) {
    // At least one piece, so a resolution of 0 neither hides the line nor divides by zero.
    const int pieces = std::max(Math::RoundToInt(resolution), 1);
    const auto trace = [&](const auto& pointAt) {
        for (int i = 0; i < pieces; ++i) {
            // Half the gap is left out at either end of a piece. With 2 pieces and a gap of 0.5,
            // the first runs from t = 0.125 to 0.375.
            const float start = static_cast<float>(i) + gap / 2;
            const auto count = static_cast<float>(pieces);
            AddSegment(mesh, pointAt(start / count), pointAt((start + 1 - gap) / count));
        }
    };

    // With another number of points the line is drawn straight from point to point, even if bezier
    // is set.
    if (bezier && points.size() == 4) {
        trace([this](float t) {
            const float u = 1 - t;
            return u * u * (u * points[0] + 3 * t * points[1]) + t * t * (3 * u * points[2] + t * points[3]);
        });
        return;
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        trace([this, i](float t) { return Math::Lerp(points[i - 1], points[i], t); });
    }
}

void UILine::Submit(Batcher& batcher, std::span<const Vertex> /*vertices*/, std::span<const VertexIndex> /*indices*/,
                    const DrawState& state) {
    SubmitMesh(batcher, sprite, state);
}

void UILine::AddSegment(VertexBuffer& mesh, Vec2 from, Vec2 to) const {
    const Vec2 along = Math::Normalized(to - from);
    const Vec2 across = Vec2(-along.y, along.x) * thickness;
    Quad quad = MakeQuad({}, MeshColor());
    for (Vertex& corner : quad) {
        // uv.x picks the end and uv.y the side, so the line is centred on its points: a thickness
        // of 8 reaches 4 to either side.
        corner.position = Vec3(Math::Lerp(from, to, corner.uv.x) + across * (corner.uv.y - 0.5F), 0);
    }
    mesh.AddQuad(quad);
}
