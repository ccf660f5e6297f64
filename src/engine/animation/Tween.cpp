/*
 * Forwards calls on a handle to the TweenState behind it. Setters go through Set(), which writes
 * one field and returns the handle for chaining. Pausing and playing only change flags that
 * TweenState::Advance() reads on a later frame, while Restart() and Complete() move the timeline
 * within the call.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/TweenRunner.h"

template <class T>
Tween Tween::Set(T TweenState::* field, T value) const {
    if (TweenState* live = Live()) {
        live->*field = std::move(value);
    }
    return *this;
}

void Tween::KillAll(const Tracked& target) {
    if (auto* runner = Engine::Find<TweenRunner>()) {
        runner->KillAll(target.GetLifetime());
    }
}

Tween Tween::SetEase(Ease ease) const {
    return Set(&TweenState::ease, ease);
}

Tween Tween::SetClock(Clock clock) const {
    return Set(&TweenState::clock, clock);
}

Tween Tween::SetLoops(int count, Loop loop) const {
    // A count of 0 becomes 1, while a negative one makes TotalDuration() infinite.
    return Set(&TweenState::loops, count == 0 ? 1 : count).Set(&TweenState::yoyo, loop == Loop::Yoyo);
}

Tween Tween::Keep() const {
    return Set(&TweenState::kept, true);
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return Set(&TweenState::onUpdate, std::move(callback));
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return Set(&TweenState::onComplete, std::move(callback));
}

Tween Tween::CompleteOn(const CancellationToken& token) const {
    const Tween tween = *this;
    token.OnCancel([tween] { tween.Complete(); });
    return tween;
}

Tween Tween::Pause() const {
    return Set(&TweenState::playing, false);
}

void Tween::PlayForward() const {
    if (TweenState* live = Live()) {
        live->backwards = false;
        live->playing = !live->complete;
    }
}

void Tween::PlayBackwards() const {
    if (TweenState* live = Live()) {
        live->backwards = true;
        // A tween that has not begun has nothing to run back, so it just pauses.
        live->playing = live->begun;
        live->complete = false;
    }
}

void Tween::Restart() const {
    if (TweenState* live = Live()) {
        live->backwards = false;
        live->playing = true;
        live->Reset();
    }
}

void Tween::Complete() const {
    // Three loops of 0.5 s seek to 1.5 s; a negative count has no end to seek to.
    if (TweenState* live = Live(); live != nullptr && !live->complete && live->loops > 0) {
        live->backwards = false;
        live->Seek(live->TotalDuration());
    }
}

void Tween::Kill() const {
    // Tests the Ref and not Live(), so that a tween whose target is gone can still run OnKill().
    if (state) {
        state->Kill();
    }
}

Wait Tween::operator co_await() const {
    return WaitUntil([tween = *this] {
        const TweenState* live = tween.Live();
        // Running back arrives when Reset() puts `elapsed` at 0.
        return live == nullptr || (live->backwards ? live->elapsed <= 0 : live->complete);
    });
}
