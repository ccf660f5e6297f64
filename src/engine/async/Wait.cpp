/*
 * Suspends a flow until its token is cancelled, or until its frame, time and condition have all
 * been reached. Schedule() puts the wait in the queue of its phase, where Poll() either queues it
 * again or resumes the flow, which then passes through await_resume(). The functions at the end
 * only fill in the terms.
 */
#include "engine/async/Wait.h"

namespace {

// The flows that wait to be resumed in one phase of the frame, oldest wait first.
template <FramePhase Phase>
class WaitQueue {
public:
    void Add(TaskState& state, const Wait& wait) { waiting.push_back({&state, &wait}); }

private:
    struct Entry {
        Ref<TaskState> state;
        const Wait* wait; // Lives in the frame of `state`.
    };

    void Poll() {
        // Resumed flows may add waits while `polled` is walked. These land in `waiting` and are
        // first tested at the next poll.
        polled.swap(waiting);
        for (const Entry& entry : polled) {
            // A flow resumed earlier in this pass may have stopped this one, and its Wait went
            // with the frame.
            if (entry.state) {
                Poll(entry);
            }
        }
        polled.clear();
    }

    void Poll(const Entry& entry) {
        std::exception_ptr failure;
        try {
            // A flow that has lost its subject is resumed without calling its condition, which
            // might use the dead object; EndWait() then throws.
            if (!entry.state->HasLostSubject() && !entry.wait->IsOver()) {
                waiting.push_back(entry);
                return;
            }
        } catch (const std::exception&) {
            // Handed to the flow, so that it surfaces at its own co_await.
            failure = std::current_exception();
        }
        entry.state->Resume(failure);
    }

    std::vector<Entry> waiting;
    std::vector<Entry> polled;
    Subscription phase = Engine::Phase(Phase).Subscribe([this] { Poll(); });
};

} // namespace

bool Wait::IsOver() const {
    // Frame times are floats, so six frames of 1/60 s may add up to a hair under 0.1 s.
    constexpr double Tolerance = 1e-5;

    // The condition comes last, so it is not called before the frame and time are reached.
    return terms.token.IsCancelled() ||
           (Time::Frame() >= terms.frame && Time::Now(terms.clock) + Tolerance >= terms.time &&
            (!terms.condition || terms.condition()));
}

void Wait::Schedule(TaskState& state) {
    waiter = &state;
    // On false the frame is destroyed, and this Wait inside it, so no member may be touched after
    // that.
    if (!state.Suspend()) {
        return;
    }
    if (terms.endOfFrame) {
        Engine::Service<WaitQueue<FramePhase::EndOfFrame>>().Add(state, *this);
    } else {
        Engine::Service<WaitQueue<FramePhase::Tasks>>().Add(state, *this);
    }
}

bool Wait::await_resume() {
    if (waiter != nullptr) {
        waiter->EndWait();
    }
    return !terms.token.IsCancelled();
}

Wait NextFrame() {
    return Frames(1);
}

Wait Frames(int count) {
    // Made in frame 100 with a count of 3, it is over from frame 103 on.
    return Wait({.frame = Time::Frame() + count});
}

Wait EndOfFrame() {
    return Wait({.endOfFrame = true});
}

Wait Delay(float seconds, CancellationToken token) {
    return Delay(seconds, Clock::Game, std::move(token));
}

Wait Delay(TimeSpan duration, CancellationToken token) {
    return Delay(std::chrono::duration<float>(duration).count(), std::move(token));
}

Wait Delay(float seconds, Clock clock, CancellationToken token) {
    // The deadline is set when the Wait is made: 2 s from 10 s is due at 12 s, even if awaited at
    // 11 s.
    return Wait({.time = Time::Now(clock) + seconds, .clock = clock, .token = std::move(token)});
}

Wait WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return Wait({.condition = std::move(condition), .token = std::move(token)});
}

Wait WaitWhile(std::function<bool()> condition, CancellationToken token) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); }, std::move(token));
}
