/*
 * Moves one coroutine frame between running, waiting and finished. A wait calls Suspend() before
 * and EndWait() after, and Finish() picks what follows the end: the awaiter's frame, destruction,
 * or staying put until the owning Coroutine lets go.
 */
#include "engine/async/TaskState.h"

#include "engine/core/Log.h"

#include <stdexcept>

namespace {

struct SubjectLost : std::runtime_error {
    SubjectLost() : std::runtime_error("A flow ended because an object that it was waiting on was destroyed") {}
};

} // namespace

void TaskState::Begin() {
    if (!begun) {
        begun = true;
        frame.resume();
    }
}

void TaskState::Detach() {
    detached = true;
    // A flow that ended before it was detached will not reach Finish() again, so it is freed here,
    // and this object with it.
    if (finished) {
        ReportFailure();
        frame.destroy();
    }
}

void TaskState::Stop() {
    if (IsExecuting()) {
        stopped = true;
        // Whoever awaited the flow has let go of it, so Finish() must not resume them.
        awaiter = nullptr;
        EndLifetime();
    } else {
        frame.destroy();
    }
}

bool TaskState::Suspend() {
    suspended = true;
    if (stopped) {
        frame.destroy();
        return false;
    }
    return true;
}

void TaskState::Resume(std::exception_ptr failure) {
    error = std::move(failure);
    frame.resume();
}

void TaskState::EndWait() {
    suspended = false;
    if (HasLostSubject()) {
        throw SubjectLost();
    }
    RethrowFailure();
}

void TaskState::RethrowFailure() {
    if (error) {
        std::rethrow_exception(std::exchange(error, nullptr));
    }
}

std::coroutine_handle<> TaskState::Finish() noexcept {
    finished = true;
    // The frame is kept, as the awaiter still has to fetch the result or the error from it.
    if (awaiter != nullptr) {
        return awaiter->frame;
    }
    if (detached || stopped) {
        ReportFailure();
        frame.destroy();
    }
    return std::noop_coroutine();
}

void TaskState::ReportFailure() const noexcept {
    try {
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const SubjectLost& lost) {
        Log::Warning("{}", lost.what());
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
}
