/*
 * The constructor starts a task that waits for a press and then cancels the source.
 */
#include "foundation/services/SkippableSequence.h"

#include "engine/input/Input.h"

namespace Utility {
namespace {

Task<> CancelOnPress(CancellationSource source) {
    // A press in the starting frame must not count.
    co_await NextFrame();
    co_await WaitUntil(&Input::PointerWentDown);
    source.Cancel();
}

} // namespace

SkippableSequence::SkippableSequence() : skipWait(Start(CancelOnPress(source))) {}

} // namespace Utility
