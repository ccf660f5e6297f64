#pragma once

#include "engine/animation/Tween.h"

// Tweens, pauses and callbacks on one timeline, which is a tween itself. Fill it in the frame that makes it. What is
// added runs on the sequence's clock and ends with it, and reads its starting value only when its turn comes.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Tracked& target);

    // After everything added so far.
    Sequence Append(const Tween& tween) const;

    // Alongside what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
};
