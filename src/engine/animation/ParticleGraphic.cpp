/*
 * Puts an emitter's particles into a canvas mesh. Each onChanged of the emitter marks the vertices
 * dirty; PopulateMesh() then fetches fresh quads, and Submit() draws them with the emitter's
 * sprite and blending.
 */
#include "engine/animation/ParticleGraphic.h"

#include "engine/content/Validation.h"
#include "engine/render/Batcher.h"

void ParticleGraphic::OnValidate(Validation& validation) {
    validation.Check(GetComponent<ParticleEmitter>() != nullptr,
                     "a ParticleGraphic needs a ParticleEmitter on its object");
}

void ParticleGraphic::OnCreate() {
    emitter = GetComponent<ParticleEmitter>();
    Listen(emitter->onChanged, [this] { SetVerticesDirty(); });
}

void ParticleGraphic::PopulateMesh(VertexBuffer& mesh) {
    if (emitter) {
        // The buffer is a member, so its capacity is kept from one rebuild to the next.
        quads.clear();
        emitter->AddQuads(quads);
        for (std::size_t i = 0; i + 4 <= quads.size(); i += 4) {
            mesh.AddQuad({quads[i], quads[i + 1], quads[i + 2], quads[i + 3]});
        }
    }
}

void ParticleGraphic::Submit(Batcher& batcher, std::span<const Vertex> vertices, std::span<const VertexIndex> indices,
                             const DrawState& state) {
    if (emitter) {
        DrawState own = state;
        // The vertices carry only the particles' own colours, so the graphic's colour has to come
        // in here.
        own.tint = own.tint * GetColor();
        own.additive = emitter->IsAdditive();
        batcher.Draw(vertices, indices, emitter->GetSprite(), own);
    }
}
