#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <exception>
#include <type_traits>

// The bookkeeping of one coroutine frame, behind Task and Routine. Game code has no use for it.
//
// A frame that is executing cannot be destroyed, so stopping one only marks it, and it destroys itself at its next
// wait. A method's frame also remembers its object: should another owner's flow be awaiting it when that object
// dies, the flow is unwound by an exception instead of being resumed.
class TaskState : public Tracked {
public:
    TaskState() = default;

    template <class First, class... Rest>
    explicit TaskState(First& first, Rest&... /*rest*/) {
        if constexpr (std::is_convertible_v<First*, const Tracked*>) {
            subject = first.GetLifetime();
        }
    }

    struct FinalAwaiter : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept {
            return handle.promise().Finish();
        }
    };

    static FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    bool IsFinished() const { return finished; }
    bool HasLostSubject() const { return subject.IsSet() && !subject.IsAlive(); }

    // Runs a frame that has not begun yet up to its first wait.
    void Begin();

    // Cuts the frame loose from its Task: it now cleans up after itself and logs its own failure.
    void Detach();
    void Stop();

    // False if the frame had been stopped and is now gone.
    bool Suspend();
    void Resume(std::exception_ptr failure = nullptr);

    // Every wait ends here. Throws if the flow must not go on.
    void EndWait();
    void RethrowFailure();

    void SetAwaiter(TaskState* value) { awaiter = value; }

protected:
    std::coroutine_handle<> frame;
    bool begun = true;

private:
    std::coroutine_handle<> Finish() noexcept;
    void ReportFailure() const noexcept;
    bool IsExecuting() const { return begun && !suspended && !finished; }

    Lifetime subject;
    TaskState* awaiter = nullptr;
    std::exception_ptr error;
    bool suspended = false;
    bool finished = false;
    bool detached = false;
    bool stopped = false;
};
