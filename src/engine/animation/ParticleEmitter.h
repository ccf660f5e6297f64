#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Time.h"
#include "engine/render/Drawable.h"
#include "engine/render/SpriteField.h"
#include "engine/render/Vertex.h"

// Sprays sprites in its object's x-y plane and units. In the scene it draws them itself; on a canvas it needs a
// ParticleGraphic beside it. How long it plays follows from its fields alone, never from chance or from being drawn.
class ParticleEmitter : public Drawable {
public:
    void Describe(Fields& fields) override;
    void OnValidate(Validation& validation) override;
    void Draw(const DrawContext& context) override;

    // These three also reach the emitters below this one. Play() does nothing while it is still emitting, Stop() lets
    // the particles live out, and Restart() clears them.
    void Play();
    void Stop();
    void Restart();

    // True until the last particle of this emitter must have died.
    bool IsPlaying() const { return emitting || afterglow > 0; }

    const Sprite* GetSprite() const { return sprite; }
    bool IsAdditive() const { return additive; }

    // Adds each particle as it is to be drawn.
    void AddQuads(std::vector<Vertex>& quads) const;

    // Raised when the particles have moved, appeared or gone.
    Event<> onChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Shape { Disc, Ring, Box };

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size = 0;
        float angle = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
    };

    void StartEmitting();
    void Advance(float seconds);
    void Emit(float seconds);
    Particle MakeParticle() const;

    const Sprite* sprite = nullptr;
    bool additive = false;
    bool playOnEnable = true;
    bool loop = false;
    bool deactivate = false;
    Clock clock = Clock::Game;
    int burst = 0;
    float rate = 0;
    float duration = 0;
    Shape shape = Shape::Disc;
    Vec2 area{0};
    float direction = 90;
    float spread = 360;
    float gravity = 0;
    float drag = 0;
    // Each particle draws its own from these ranges.
    Vec2 lifetime{1};
    Vec2 speed{0};
    Vec2 size{1};
    Vec2 angle{0};
    Vec2 spin{0};
    Color color;
    std::optional<Color> endColor;
    Curve sizeOverLife{1.0F};
    Curve alphaOverLife{1.0F};

    std::vector<Particle> particles;
    Subscription phase;
    bool emitting = false;
    float emittedFor = 0;
    // Particles that are due but not yet made.
    float owed = 0;
    float afterglow = 0;
};
