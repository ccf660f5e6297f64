#pragma once

#include "engine/animation/TweenState.h"
#include "engine/async/Wait.h"

// A handle to a change over time, made by the functions in Tweens.h. The tween starts by itself, eases OutQuad on
// the game clock, and ends when it completes, is killed or loses its target. After that, as on a default handle,
// every call does nothing. Callbacks never run once the target is gone, and may start or kill any tween.
//
//     co_await Tweens::Scale(*mark, Vec3(1), 0.25F).From(Vec3(0)).SetEase(Ease::OutBounce).CompleteOn(token);
class Tween {
public:
    enum class Loop { Restart, Yoyo };
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(TweenState& state) : state(&state) {}

    // The target is what the tween was made for: the transform for a move, the graphic for a fade.
    static void KillAll(const Tracked& target);

    Tween SetEase(Ease ease) const;
    Tween SetClock(Clock clock) const;
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;

    // Stays active after completing, to be played again.
    Tween Keep() const;

    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    // Completes the tween when the token is cancelled. That may be at once, so this comes last in a chain.
    Tween CompleteOn(const CancellationToken& token) const;

    Tween Pause() const;
    void PlayForward() const;

    // Runs back to the start and pauses there.
    void PlayBackwards() const;
    void Restart() const;

    // Jumps to the end, with all callbacks on the way. An endless tween has none, and goes on.
    void Complete() const;

    // Ends it where it stands, without completing.
    void Kill() const;

    bool IsActive() const { return Live() != nullptr; }
    bool IsPlaying() const { return IsActive() && state->playing; }

    // Resumes once the tween has ended, or has arrived at the end that it was heading for.
    Wait operator co_await() const;

protected:
    TweenState* Live() const { return state && state->IsActive() ? state.Get() : nullptr; }

private:
    friend class SequenceState;

    template <class T>
    Tween Set(T TweenState::* field, T value) const;

    Ref<TweenState> state;
};
