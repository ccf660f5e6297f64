#include "engine/animation/TweenState.h"

#include "engine/animation/TweenRunner.h"
#include "engine/core/Log.h"

#include <limits>

void TweenState::Adopt(std::unique_ptr<TweenState> state) {
    Engine::Service<TweenRunner>().Add(std::move(state));
}

void TweenState::Kill() {
    if (GetLifetime().IsAlive()) {
        EndLifetime();
        OnKill();
    }
}

double TweenState::TotalDuration() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(duration) * loops;
}

void TweenState::Advance() {
    if (!IsActive()) {
        Kill();
    } else if (playing && !nested && !backwards) {
        Seek(elapsed + Time::Delta(clock));
    } else if (playing && !nested) {
        const double time = elapsed - Time::Delta(clock);
        playing = time > 0;
        if (playing) {
            Seek(time);
        } else {
            Reset();
        }
    }
}

void TweenState::Seek(double time) {
    // Frame times are floats, so their sum may fall a hair short of the duration.
    constexpr double Tolerance = 1e-5;

    if (!begun) {
        begun = true;
        Begin();
    }

    const bool atEnd = time + Tolerance >= TotalDuration();
    elapsed = atEnd ? TotalDuration() : std::max(time, 0.0);
    const double loopsRun = duration > 0 ? elapsed / duration : loop + 1;
    const int lastLoop = std::exchange(loop, atEnd ? loops - 1 : static_cast<int>(loopsRun));
    if (loop > lastLoop) {
        // The rest of the loop that has just ended may hold callbacks.
        Apply(yoyo && lastLoop % 2 == 1 ? 0 : 1);
        if (!yoyo && IsActive()) {
            Rewind();
        }
    }
    if (IsActive()) {
        const float progress = atEnd ? 1 : static_cast<float>(loopsRun - loop);
        Apply(yoyo && loop % 2 == 1 ? 1 - progress : progress);
    }
    Call(onUpdate);

    // A callback may have restarted or completed the tween in the meantime.
    if (elapsed < TotalDuration()) {
        complete = false;
    } else if (!complete) {
        complete = true;
        playing = false;
        Call(onComplete);
        if (complete && !kept && !nested) {
            Kill();
        }
    }
}

void TweenState::Reset() {
    elapsed = 0;
    loop = 0;
    complete = false;
    if (begun) {
        Rewind();
    }
}

void TweenState::Call(std::function<void()>& callback) const {
    if (callback && IsActive()) {
        // Held aside while it runs, as it may replace itself or complete the tween.
        std::function<void()> running = std::exchange(callback, nullptr);
        Log::Guard(running);
        if (!callback) {
            callback = std::move(running);
        }
    }
}
