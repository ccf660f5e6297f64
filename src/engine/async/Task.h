#pragma once

#include "engine/async/TaskState.h"
#include "engine/async/Wait.h"

#include <optional>
#include <utility>
#include <vector>

// Where a coroutine leaves its result.
template <class T>
struct TaskResult {
    void return_value(T result) { value = std::move(result); }
    std::optional<T> value;
};

template <>
struct TaskResult<void> {
    void return_void() {}
};

// A flow that spans frames. Whoever holds it owns it: await it, or hand it to an Owner's Start(). Dropping it
// unwinds it. A default-constructed one has nothing to do.
template <class T, bool StartsAtOnce>
class [[nodiscard]] Coroutine {
public:
    struct promise_type : TaskState, TaskResult<T> {
        template <class... Args>
        explicit promise_type(Args&... args) : TaskState(args...) {}

        Coroutine get_return_object() {
            frame = std::coroutine_handle<promise_type>::from_promise(*this);
            begun = StartsAtOnce;
            return Coroutine(this);
        }

        static std::conditional_t<StartsAtOnce, std::suspend_never, std::suspend_always> initial_suspend() {
            return {};
        }
    };

    Coroutine() = default;
    Coroutine(Coroutine&& other) noexcept : state(other.Release()) {}
    Coroutine& operator=(Coroutine other) noexcept {
        std::swap(state, other.state);
        return *this;
    }
    ~Coroutine() {
        if (state != nullptr) {
            state->Stop();
        }
    }

    explicit operator bool() const { return state != nullptr; }
    bool IsFinished() const { return state == nullptr || state->IsFinished(); }

    // Runs a routine up to its first wait, if it has not begun yet.
    void Begin() {
        if (state != nullptr) {
            state->Begin();
        }
    }

    bool await_ready() {
        Begin();
        return IsFinished();
    }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        awaiter = &handle.promise();
        state->SetAwaiter(awaiter);
        awaiter->Suspend();
    }

    T await_resume() {
        if (awaiter != nullptr) {
            std::exchange(awaiter, nullptr)->EndWait();
        }
        if (state != nullptr) {
            state->RethrowFailure();
        }
        if constexpr (!std::is_void_v<T>) {
            return state != nullptr ? std::move(*state->value) : T();
        }
    }

private:
    friend class Owner;

    explicit Coroutine(promise_type* state) : state(state) {}
    promise_type* Release() { return std::exchange(state, nullptr); }

    promise_type* state = nullptr;
    TaskState* awaiter = nullptr;
};

// Starts at once and runs to its first real wait.
template <class T = void>
using Task = Coroutine<T, true>;

// Does nothing until it is awaited or given to a component's StartRoutine(), which stops it on deactivation.
using Routine = Coroutine<void, false>;

// Watches or stops a flow that an Owner has started.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(Ref<TaskState> state) : state(state) {}

    bool IsRunning() const { return static_cast<bool>(state); }

    void Stop() const {
        if (state) {
            state->Stop();
        }
    }

    Wait operator co_await() const {
        return WaitUntil([state = state] { return !state; });
    }

private:
    Ref<TaskState> state;
};

inline Task<> WhenAll(std::vector<Task<>> tasks) {
    for (Task<>& task : tasks) {
        co_await task;
    }
}

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    results.reserve(tasks.size());
    for (Task<T>& task : tasks) {
        results.push_back(co_await task);
    }
    co_return results;
}
