/*
 * Kills the tweens of one target and advances those in the list, ending one that throws.
 */
#include "engine/animation/TweenRunner.h"

#include "engine/core/Log.h"

void TweenRunner::KillAll(Lifetime target) {
    for (std::size_t i = 0, count = states.size(); i < count; ++i) {
        if (states[i]->target == target) {
            states[i]->Kill();
        }
    }
}

void TweenRunner::RunFrame() {
    // Callbacks may add tweens and so move the vector's storage, hence the index; new ones wait a
    // frame.
    for (std::size_t i = 0, count = states.size(); i < count; ++i) {
        TweenState& state = *states[i];
        try {
            state.Advance();
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
            state.Kill();
        }
    }
    std::erase_if(states, [](const auto& state) { return !state->GetLifetime().IsAlive(); });
}
