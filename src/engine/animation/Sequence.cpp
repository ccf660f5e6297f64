/*
 * Runs nested tweens as steps on a common timeline. Append() and Join() reach the SequenceState
 * behind the handle, whose Add() gives each step a start and stretches the duration. As the
 * sequence progresses, Apply() seeks the steps whose start has come, or runs them back when time
 * has gone backwards.
 */
#include "engine/animation/Sequence.h"

#include <stdexcept>
#include <vector>

// Drives the tweens that have been nested in a sequence.
class SequenceState : public TweenState {
public:
    explicit SequenceState(const Tracked& target) : TweenState(target, 0) {}

    void Add(const Tween& tween, bool join) {
        TweenState* child = tween.Live();
        if (child == nullptr) {
            return;
        }
        if (child->loops < 0) {
            throw std::logic_error("An endless tween cannot be part of a sequence");
        }
        child->nested = true;
        // After a 1 second tween joined by one of 3 seconds, the next appended step starts at 3.
        // Starts therefore never decrease, which lets Apply() stop at the first one still ahead.
        const float start = join && !steps.empty() ? steps.back().start : duration;
        steps.push_back({tween, start});
        duration = std::max(duration, start + static_cast<float>(child->TotalDuration()));
    }

private:
    struct Step {
        Tween tween;
        float start = 0;
    };

    void Apply(float progress) override {
        const float time = progress * duration;
        if (time < std::exchange(lastTime, time)) {
            RunBackTo(time);
            return;
        }
        // A callback may add steps, or move the sequence to another time.
        for (std::size_t i = 0; i < steps.size() && steps[i].start <= time && lastTime == time; ++i) {
            if (TweenState* child = steps[i].tween.Live(); child != nullptr && !child->complete && IsActive()) {
                // At the end each step gets its full length, so rounding cannot leave it just
                // short of complete.
                child->Seek(progress < 1 ? time - steps[i].start : child->TotalDuration());
            }
        }
    }

    void RunBackTo(float time) {
        // Latest first, so that where two steps change the same value, the earlier one has the
        // last word.
        for (std::size_t i = steps.size(); i-- > 0;) {
            TweenState* child = steps[i].tween.Live();
            if (child == nullptr || (child->elapsed <= 0 && !child->complete)) {
                continue;
            }
            // Going back to 0.5, a step that starts at 1 is reset and one that runs from 0 to 1
            // seeks 0.5. One that ended before that time stays complete.
            if (const float local = time - steps[i].start; local < 0) {
                child->Reset();
            } else if (local < child->TotalDuration()) {
                child->complete = false;
                child->Seek(local);
            }
        }
    }

    void Rewind() override {
        // Before every start, so all steps that have begun are reset, and a later Apply() at time
        // 0 counts as forward and runs the steps there.
        lastTime = -1;
        RunBackTo(lastTime);
    }

    void OnKill() override {
        for (const Step& step : steps) {
            step.tween.Kill();
        }
    }

    std::vector<Step> steps;
    float lastTime = -1;
};

Sequence::Sequence(const Tracked& target) : Tween(TweenState::Launch<SequenceState>(target)) {}

Sequence Sequence::Append(const Tween& tween) const {
    if (auto* sequence = dynamic_cast<SequenceState*>(Live())) {
        sequence->Add(tween, false);
    }
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (auto* sequence = dynamic_cast<SequenceState*>(Live())) {
        sequence->Add(tween, true);
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // A pause is a plain tween that changes nothing. The check comes first because Live() is
    // dereferenced.
    return IsActive() ? Append(Tween(TweenState::Launch<TweenState>(*Live(), seconds))) : *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    // A callback is a tween of length 0, so it takes no room on the timeline and fires through its
    // completion.
    return IsActive() ? Append(Tween(TweenState::Launch<TweenState>(*Live(), 0.0F)).OnComplete(std::move(callback)))
                      : *this;
}
