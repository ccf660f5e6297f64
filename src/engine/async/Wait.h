#pragma once

#include "engine/async/Cancellation.h"
#include "engine/async/TaskState.h"
#include "engine/core/Time.h"

#include <functional>

// Something for a flow to co_await, made by the functions below. It is checked when it is awaited, and does not
// yield if it is already over; after that it is checked once a frame. Cancelling its token ends it quietly, and
// co_await then gives false.
class [[nodiscard]] Wait {
public:
    struct Terms {
        std::uint64_t frame = 0;
        double time = 0;
        Clock clock = Clock::Game;
        std::function<bool()> condition;
        CancellationToken token;
        bool endOfFrame = false;
    };

    explicit Wait(Terms terms) : terms(std::move(terms)) {}

    bool IsOver() const;

    bool await_ready() const { return !terms.endOfFrame && IsOver(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        Schedule(handle.promise());
    }

    bool await_resume();

private:
    void Schedule(TaskState& state);

    Terms terms;
    TaskState* waiter = nullptr;
};

Wait NextFrame();
Wait Frames(int count);

// Resumes after this frame has been drawn.
Wait EndOfFrame();

// Seconds of game time.
Wait Delay(float seconds, CancellationToken token = {});
Wait Delay(TimeSpan duration, CancellationToken token = {});

// Seconds on either clock.
Wait Delay(float seconds, Clock clock, CancellationToken token = {});

Wait WaitUntil(std::function<bool()> condition, CancellationToken token = {});
Wait WaitWhile(std::function<bool()> condition, CancellationToken token = {});
