#pragma once

#include "engine/animation/ParticleEmitter.h"
#include "engine/ui/Graphic.h"

// Shows the particles of the emitter on its object on a canvas, around the pivot of its rect.
class ParticleGraphic : public Graphic {
public:
    void OnValidate(Validation& validation) override;

protected:
    // The particles bring colours of their own, which the graphic's colour tints.
    bool MayColorAtDraw() override { return false; }
    void OnCreate() override;
    void PopulateMesh(VertexBuffer& mesh) override;
    void Submit(Batcher& batcher, std::span<const Vertex> vertices, std::span<const VertexIndex> indices,
                const DrawState& state) override;

private:
    Ref<ParticleEmitter> emitter;
    std::vector<Vertex> quads;
};
