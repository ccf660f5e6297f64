#pragma once

#include "engine/animation/TweenState.h"

#include <vector>

// Owns every tween and advances them once a frame, oldest first. One that has ended is freed only after the pass,
// so a callback may kill any tween, its own included.
class TweenRunner {
public:
    void Add(std::unique_ptr<TweenState> state) { states.push_back(std::move(state)); }
    void KillAll(Lifetime target);

private:
    void RunFrame();

    std::vector<std::unique_ptr<TweenState>> states;
    Subscription phase = Engine::Phase(FramePhase::Tweens).Subscribe([this] { RunFrame(); });
};
