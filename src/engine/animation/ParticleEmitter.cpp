/*
 * Simulates short-lived particles and turns them into quads. While the emitter is enabled,
 * Advance() runs in the Particles phase: it moves and ages the particles, removes the dead, lets
 * Emit() make those that are due, and then raises onChanged. AddQuads() builds the geometry from
 * that state, for Draw() in the scene or for another caller. Whether it is playing depends on two
 * fields: emitting, and afterglow, which counts down the longest lifetime once emission has ended.
 */
#include "engine/animation/ParticleEmitter.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/render/Batcher.h"

namespace {

constexpr std::size_t MaxParticles = 1000;

float Between(Vec2 range) {
    return Random::Cosmetic().Range(range.x, range.y);
}

// The quads of the emitter being drawn, and the order of their corners. Emitters are drawn one at a time and share
// them, so that one that is new does not allocate for them.
struct DrawnParticles {
    std::vector<Vertex> quads;
    std::vector<VertexIndex> indices;
};

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

} // namespace

void ParticleEmitter::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("additive", additive);
    fields.Optional("playOnEnable", playOnEnable);
    fields.Optional("loop", loop);
    fields.Optional("deactivate", deactivate);
    fields.Optional("clock", clock);
    fields.Optional("burst", burst);
    fields.Optional("rate", rate);
    fields.Optional("duration", duration);
    fields.Optional("shape", shape);
    fields.Optional("area", area);
    fields.Optional("direction", direction);
    fields.Optional("spread", spread);
    fields.Optional("gravity", gravity);
    fields.Optional("drag", drag);
    fields.Optional("lifetime", lifetime);
    fields.Optional("speed", speed);
    fields.Optional("size", size);
    fields.Optional("angle", angle);
    fields.Optional("spin", spin);
    fields.Optional("color", color);
    fields.Optional("endColor", endColor);
    fields.Optional("sizeOverLife", sizeOverLife);
    fields.Optional("alphaOverLife", alphaOverLife);
}

void ParticleEmitter::OnValidate(Validation& validation) {
    // AddQuads() divides by a particle's lifetime, and Emit() takes lifetime.y for the longest one
    // there can be.
    validation.Check(lifetime.x > 0 && lifetime.x <= lifetime.y, "'lifetime' must be above 0, the shorter first");
    validation.Check(rate <= 0 || loop || duration > 0, "a 'rate' needs 'loop' or a 'duration'");
}

void ParticleEmitter::Play() {
    for (ParticleEmitter* emitter : Object().GetComponentsInChildren<ParticleEmitter>(true)) {
        emitter->StartEmitting();
    }
}

void ParticleEmitter::Stop() {
    for (ParticleEmitter* emitter : Object().GetComponentsInChildren<ParticleEmitter>(true)) {
        emitter->emitting = false;
    }
}

void ParticleEmitter::Restart() {
    for (ParticleEmitter* emitter : Object().GetComponentsInChildren<ParticleEmitter>(true)) {
        emitter->particles.clear();
        // StartEmitting() returns early while emitting is set, so it has to be cleared first.
        emitter->emitting = false;
        emitter->StartEmitting();
    }
}

void ParticleEmitter::StartEmitting() {
    if (!emitting && IsActiveAndEnabled()) {
        emitting = true;
        emittedFor = 0;
        // The burst is simply owed from the start, so the first Advance() makes it together with
        // what the rate adds.
        owed = static_cast<float>(burst);
        // Room for all that can be alive at once, so that a running emitter never allocates.
        particles.reserve(
            std::min(MaxParticles, static_cast<std::size_t>(std::max(0.0F, owed + rate * lifetime.y) + 2)));
    }
}

void ParticleEmitter::OnEnable() {
    Drawable::OnEnable();
    phase = Subscribe(Engine::Phase(FramePhase::Particles), [this] { Advance(Time::Delta(clock)); });
    if (playOnEnable) {
        StartEmitting();
    }
}

void ParticleEmitter::OnDisable() {
    Drawable::OnDisable();
    phase.End();
    particles.clear();
    emitting = false;
    afterglow = 0;
    // Raised after the particles are cleared, so that a listener that rebuilds its mesh finds none
    // left.
    onChanged.Raise();
}

void ParticleEmitter::Advance(float seconds) {
    if (!IsPlaying()) {
        return;
    }
    // The exponential makes damping independent of the frame rate: two steps of half the length
    // multiply to the same factor as one whole step.
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = (particle.velocity - Vec2(0, gravity * seconds)) * slowing;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    // Removal comes before Emit(). On the first step afterglow is still 0 and drops below it,
    // which would otherwise wipe out the burst just made. Clearing everything at the end of
    // afterglow also ensures that no particle outlives IsPlaying().
    afterglow -= seconds;
    std::erase_if(particles,
                  [this](const Particle& particle) { return particle.age >= particle.lifetime || afterglow <= 0; });
    if (emitting) {
        Emit(seconds);
    }
    onChanged.Raise();
    // IsPlaying() still counts afterglow here, so the object stays active until the last particles
    // have had their time.
    if (deactivate && !IsPlaying()) {
        Object().SetActive(false);
    }
}

void ParticleEmitter::Emit(float seconds) {
    // Without a loop the last step counts only up to the duration, so a long frame does not emit
    // too much. With rate 10, duration 1 and steps of 0.4, the steps add 4, 4 and 2. A duration of
    // 0 leaves just the burst.
    owed += rate * (loop ? seconds : std::min(seconds, duration - emittedFor));
    emittedFor += seconds;
    emitting = loop || emittedFor < duration;
    if (loop && duration > 0 && emittedFor >= duration) {
        emittedFor = 0;
        owed += static_cast<float>(burst);
    }
    // The fraction stays owed for the next step: rate 30 over 0.05 seconds owes 1.5, which makes
    // one particle and carries 0.5 over.
    while (owed >= 1) {
        --owed;
        // Above the limit a particle is still taken off what is owed. It is dropped, not
        // postponed, so no backlog bursts out later.
        if (particles.size() < MaxParticles) {
            particles.push_back(MakeParticle());
        }
    }
    // Set anew in each emitting step, and to the longest lifetime instead of those drawn, so that
    // the playing time does not depend on chance.
    afterglow = lifetime.y;
}

ParticleEmitter::Particle ParticleEmitter::MakeParticle() const {
    const Vec2 unit = shape == Shape::Box ? Vec2{Between({-1, 1}), Between({-1, 1})} : Heading(Between({0, 360}));
    // The square root spreads particles evenly over a disc. A quarter of the draws fall below 0.25
    // and so within half the radius, which is a quarter of the surface. Ring and Box keep the unit
    // point as it is.
    const float reach = shape == Shape::Disc ? std::sqrt(Between({0, 1})) : 1;
    // The spread is the whole angle, centred on the direction: 90 with a spread of 60 gives
    // headings from 60 to 120 degrees.
    const Vec2 heading = Heading(direction + spread * Between({-0.5F, 0.5F}));
    return {.position = unit * reach * area / 2.0F,
            .velocity = heading * Between(speed),
            .size = Between(size),
            .angle = Between(angle),
            .spin = Between(spin),
            .lifetime = Between(lifetime)};
}

void ParticleEmitter::AddQuads(std::vector<Vertex>& into) const {
    // A particle's size is its width, and the height follows the sprite: a 20 by 40 sprite at size
    // 3 becomes 3 by 6.
    const Vec2 proportions = sprite != nullptr ? sprite->size / sprite->size.x : Vec2(1);
    for (const Particle& particle : particles) {
        // Stays below 1, because Advance() removes a particle as soon as its age reaches its
        // lifetime.
        const float life = particle.age / particle.lifetime;
        const Vec2 extent = proportions * particle.size * sizeOverLife.Evaluate(life);
        Color tint = Math::Lerp(color, endColor.value_or(color), life);
        tint.a *= alphaOverLife.Evaluate(life);

        const Vec2 right = Heading(particle.angle);
        const Vec2 up(-right.y, right.x);
        Quad quad = MakeQuad({-extent / 2.0F, extent}, Color32::From(tint));
        for (Vertex& corner : quad) {
            corner.position = Vec3(particle.position + right * corner.position.x + up * corner.position.y, 0);
        }
        into.insert(into.end(), quad.begin(), quad.end());
    }
}

void ParticleEmitter::Draw(const DrawContext& context) {
    // On a canvas the quads are fetched through AddQuads() instead, so drawing here too would show
    // them twice.
    if (GetTransform().AsRect() != nullptr) {
        return;
    }
    const DrawState state{
        .matrix = GetTransform().LocalToWorld(), .tint = context.tint, .additive = additive, .fog = fog};
    auto& [quads, indices] = Engine::Service<DrawnParticles>();
    quads.clear();
    AddQuads(quads);
    // All in one go, as they would be one by one.
    while (indices.size() / QuadIndices.size() < quads.size() / 4) {
        // The index list only grows, and its pattern is the same for every emitter. Each quad has
        // 4 corners, so the third one starts at vertex 8.
        const auto first = static_cast<VertexIndex>(indices.size() / QuadIndices.size() * 4);
        std::ranges::transform(QuadIndices, std::back_inserter(indices),
                               [first](VertexIndex index) { return first + index; });
    }
    // An earlier emitter may have left more indices than this one has quads, so only the front
    // part is passed on.
    context.batcher.Draw(quads, std::span(indices).first(quads.size() / 4 * QuadIndices.size()), sprite, state);
}
