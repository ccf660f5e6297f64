/*
 * Builds a graphic's mesh on demand and hands it to the batcher. Draw calls GetMesh, which
 * rebuilds a dirty mesh, runs the modifiers over it, copies the vertices into `drawn` and raises
 * the version passed along with the kept triangles. The colour is either in the vertices or, with
 * colorsAtDraw, multiplied in at each draw.
 */
#include "engine/ui/Graphic.h"

#include "engine/content/Fields.h"
#include "engine/render/Batcher.h"
#include "engine/ui/layout/Layout.h"

void Graphic::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("additive", additive);
    fields.Optional("raycastTarget", raycastTarget);
}

void Graphic::SetColor(Color value) {
    if (value != color) {
        color = value;
        if (!colorsAtDraw) {
            SetVerticesDirty();
        }
    }
}

bool Graphic::IsHitAt(Vec2 screenPoint) const {
    return RaycastTarget() && GetRectTransform().ContainsScreenPoint(screenPoint);
}

const VertexBuffer& Graphic::GetMesh() {
    // The flag is cleared before the rebuild, so a change marked during it leads to another
    // rebuild at the next call.
    if (!std::exchange(dirty, false)) {
        return mesh;
    }
    const auto modifierOf = [](const std::unique_ptr<Component>& component) {
        auto* modifier = dynamic_cast<MeshModifier*>(component.get());
        return modifier != nullptr && modifier->Enabled() ? modifier : nullptr;
    };
    // A modifier may read the colours, or give vertices colours of their own.
    colorsAtDraw = std::ranges::none_of(Object().Components(), modifierOf) && MayColorAtDraw();
    // PopulateMesh must come after colorsAtDraw is set, because MeshColor reads it.
    mesh.Clear();
    PopulateMesh(mesh);
    for (const auto& component : Object().Components()) {
        if (MeshModifier* modifier = modifierOf(component)) {
            modifier->ModifyMesh(mesh);
        }
    }
    drawn.clear();
    for (const UIVertex& vertex : mesh.Vertices()) {
        drawn.push_back({vertex.position, vertex.color, vertex.uv0});
    }
    ++meshVersion;
    return mesh;
}

void Graphic::Draw(Batcher& batcher, float groupAlpha) {
    // A colour with no alpha stops before GetMesh, so a dirty mesh is not rebuilt while it is
    // invisible.
    if (color.a > 0 && !GetMesh().Indices().empty()) {
        const Color shown = tint.WithAlpha(tint.a * groupAlpha);
        // The same product as the batcher would form with the colour in the vertices, so it draws alike.
        Submit(batcher, drawn, mesh.Indices(),
               {.matrix = GetTransform().LocalToWorld(),
                .tint = colorsAtDraw ? Color32::From(color).ToColor() * shown : shown,
                .additive = additive});
    }
}

void Graphic::PopulateMesh(VertexBuffer& mesh) {
    mesh.AddQuad(MakeQuad(GetRectTransform().GetRect(), MeshColor()));
}

void Graphic::Submit(Batcher& batcher, std::span<const Vertex> /*vertices*/, std::span<const VertexIndex> /*indices*/,
                     const DrawState& state) {
    // The spans go unused because SubmitMesh takes the same data from the members.
    SubmitMesh(batcher, nullptr, state);
}

void Graphic::SubmitMesh(Batcher& batcher, const Sprite* sprite, const DrawState& state) {
    batcher.Draw(drawn, mesh.Indices(), sprite, state, kept, meshVersion);
}

void Graphic::OnEnable() {
    RectTransform& rect = GetRectTransform();
    if (rect.parts.graphic != nullptr) {
        Log::Error("{} has more than one graphic", Object().Path());
    }
    rect.parts.graphic = this;
    SetVerticesDirty();
    Layout::MarkDirty(rect);
}

void Graphic::OnDisable() {
    GetRectTransform().parts.graphic = nullptr;
}

// Enabling or disabling a modifier comes here too, as the rebuild also decides colorsAtDraw anew.
void MeshModifier::SetVerticesDirty() const {
    if (Graphic* host = Host()) {
        host->SetVerticesDirty();
    }
}
