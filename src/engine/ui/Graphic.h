#pragma once

#include "engine/render/Batcher.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/VertexBuffer.h"

// Something that a canvas draws, or that catches the pointer: one to an object. Its mesh is kept, and rebuilt only
// when it is about to be drawn after a change. A plain Graphic fills its rect with its colour.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return color; }
    void SetColor(Color value);
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

    bool Additive() const { return additive; }

    // Multiplies the colour without touching it; controls show their state with this.
    void SetTint(Color value) { tint = value; }
    Color GetTint() const { return tint; }

    // Off unless authored, or switched on by a control on the same object.
    virtual bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    bool IsHitAt(Vec2 screenPoint) const;

    // The size that it would like along an axis (0 or 1). A height may depend on the present width.
    virtual float PreferredSize(int /*axis*/) { return 0; }

    void SetVerticesDirty() { dirty = true; }
    bool IsDirty() const { return dirty; }

    // The mesh as it is drawn, after every enabled MeshModifier on the object has had its turn; white while
    // ColorsAtDraw, to be drawn with DrawnTint.
    const VertexBuffer& GetMesh();
    std::span<const Vertex> DrawnVertices() const { return drawn; }
    // Changes each time the mesh is rebuilt.
    std::uint64_t MeshVersion() const { return meshVersion; }

    // Whether the mesh was last built white, its colour being given with each draw instead; then a change of colour
    // alone leaves the mesh as it is.
    bool ColorsAtDraw() const { return colorsAtDraw; }
    // What the mesh as it is drawn is tinted with, a group's fade aside.
    Color DrawnTint() const { return colorsAtDraw ? Color32::From(color).ToColor() * tint : tint; }

    virtual void Draw(Batcher& batcher, float groupAlpha);

protected:
    // Whether the whole mesh takes the colour as it stands, so that it may be built white and tinted as it is drawn.
    // Only asked while nothing else on the object rewrites the mesh.
    virtual bool MayColorAtDraw() { return true; }
    // The colour that the mesh is built in.
    Color32 MeshColor() const { return colorsAtDraw ? Color32() : Color32::From(color); }

    virtual void PopulateMesh(VertexBuffer& mesh);
    virtual void Submit(Batcher& batcher, std::span<const Vertex> vertices, std::span<const VertexIndex> indices,
                        const DrawState& state);
    // Submits the mesh as it is drawn, reusing what the batcher made of it while nothing about it has changed.
    void SubmitMesh(Batcher& batcher, const Sprite* sprite, const DrawState& state);

    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override { SetVerticesDirty(); }

private:
    VertexBuffer mesh;
    std::vector<Vertex> drawn;
    KeptTriangles kept;
    std::uint64_t meshVersion = 0;
    Color color;
    Color tint;
    bool raycastTarget = false;
    bool additive = false;
    bool dirty = true;
    bool colorsAtDraw = false;
};

// Catches the pointer over its rect, and draws nothing.
class HitArea : public Graphic {
public:
    HitArea() { SetRaycastTarget(true); }

protected:
    void PopulateMesh(VertexBuffer& /*mesh*/) override {}
};

// Rewrites the mesh of the graphic on its object each time that is rebuilt. Modifiers run in component order.
class MeshModifier : public Component {
public:
    virtual void ModifyMesh(VertexBuffer& mesh) = 0;

protected:
    // Null if the object has no graphic.
    Graphic* Host() const { return GetComponent<Graphic>(); }
    void SetVerticesDirty() const;

    void OnEnable() override { SetVerticesDirty(); }
    void OnDisable() override { SetVerticesDirty(); }
};
