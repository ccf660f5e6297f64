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
        emitter->ForEachQuad([&mesh](const Quad& quad) { mesh.AddQuad(quad); });
    }
}

void ParticleGraphic::Submit(Batcher& batcher, std::span<const Vertex> vertices, std::span<const VertexIndex> indices,
                             const DrawState& state) {
    if (emitter) {
        DrawState own = state;
        own.tint = own.tint * GetColor();
        own.additive = emitter->IsAdditive();
        batcher.Draw(vertices, indices, emitter->GetSprite(), own);
    }
}
