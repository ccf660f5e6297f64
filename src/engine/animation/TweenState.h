#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

#include <functional>
#include <memory>

// The timeline behind a Tween handle. Each kind of tween derives from it; game code has no use for it.
class TweenState : public Tracked {
public:
    TweenState(const Tracked& target, float duration)
        : duration(std::max(duration, 0.0F)), target(target.GetLifetime()) {}
    virtual ~TweenState() = default;

    // Makes a state that the frame loop owns and advances.
    template <class State, class... Args>
    static State& Launch(Args&&... args) {
        auto state = std::make_unique<State>(std::forward<Args>(args)...);
        State& launched = *state;
        Adopt(std::move(state));
        return launched;
    }

    bool IsActive() const { return GetLifetime().IsAlive() && target.IsAlive(); }
    void Kill();

protected:
    // Runs once, as the tween first moves.
    virtual void Begin() {}

    // `progress` runs from 0 to 1 over one loop, and is not eased.
    virtual void Apply(float /*progress*/) {}
    virtual void Rewind() { Apply(0); }
    virtual void OnKill() {}

    float duration;
    Ease ease = Ease::OutQuad;

private:
    friend class SequenceState;
    friend class Tween;
    friend class TweenRunner;

    static void Adopt(std::unique_ptr<TweenState> state);

    double TotalDuration() const;
    void Advance();
    void Seek(double time);
    void Reset();
    void Call(std::function<void()>& callback) const;

    Lifetime target;
    Clock clock = Clock::Game;
    double elapsed = 0;
    int loops = 1;
    int loop = 0;
    bool yoyo = false;
    bool playing = true;
    bool backwards = false;
    bool begun = false;
    bool complete = false;
    bool kept = false;
    bool nested = false;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};
