/*
 * Runs callbacks on cancellation, through a state that a source shares with its tokens.
 */
#include "engine/async/Cancellation.h"

#include "engine/core/Log.h"

void CancellationToken::OnCancel(std::function<void()> callback) const {
    if (IsCancelled()) {
        callback();
    } else if (state) {
        state->callbacks.push_back(std::move(callback));
    }
}

CancellationSource::CancellationSource() {
    token.state = std::make_shared<CancellationToken::State>();
}

void CancellationSource::Cancel() const {
    token.state->cancelled = true;
    // Emptying the list first makes each callback run once, even if one calls Cancel() again.
    for (const auto& callback : std::exchange(token.state->callbacks, {})) {
        Log::Guard(callback);
    }
}
