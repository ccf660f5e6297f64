/*
 * Holds the parts of a body that battle code reaches: its bounds, model, animation and camera
 * impulse source. Combatants go through BattleCharacter, take the midpoint for their effects, and
 * ask the animation for a move by name. Only the bounds are required, so callers test the others
 * before use.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/di/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "foundation/GameTypes.h"

#include <string_view>

namespace Game::Core {

// The top and bottom of a body, which widgets and speech bubbles pin themselves to.
class CharacterBounds : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Transform> Top() const { return top; }
    Ref<Transform> Bottom() const { return bottom; }
    // Halfway between the two transforms: a top at height 2 and a bottom at height 0 give 1. Both
    // must be set, since neither is checked.
    Vec3 MidPoint() const { return (top->Position() + bottom->Position()) * 0.5F; }

private:
    Ref<Transform> top;
    Ref<Transform> bottom;
};

// Plays a body's moves, with their sounds.
class CharacterBattleAnimation : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

    void PlayAttack() const { Play("Attack", attackSound); }
    void PlayGetHit() const { Play("GetHit", hitSound); }
    void PlayDie() const { Play("Die", deathSound); }
    void PlayTaunt() const { Play("Taunt", nullptr); }
    void PlayVictory() const { Play("Victory", nullptr); }

private:
    void Play(std::string_view trigger, AudioReference* sound) const;

    Ref<Animator> animator;
    AudioReference* attackSound = nullptr;
    AudioReference* hitSound = nullptr;
    AudioReference* deathSound = nullptr;
    // Null until Construct has run, which must come before a move that has a sound.
    AudioManager* audioManager = nullptr;
};

// A combatant's body in the arena.
class BattleCharacter : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<CharacterBounds> Bounds() const { return bounds; }
    Ref<Transform> Model() const { return model; }
    Ref<CharacterBattleAnimation> Animation() const { return animation; }
    // The leading :: is needed because the method hides the type of the same name within the
    // class.
    Ref<::ImpulseSource> ImpulseSource() const { return impulseSource; }

private:
    Ref<CharacterBounds> bounds;
    Ref<Transform> model;
    Ref<CharacterBattleAnimation> animation;
    Ref<::ImpulseSource> impulseSource;
};

} // namespace Game::Core
