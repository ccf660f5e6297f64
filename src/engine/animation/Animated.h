#pragma once

#include "engine/animation/Pose.h"
#include "engine/core/PassList.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

// What a ClipPlayer and an Animator share: a clock, a place in the frame, and the events of their clips.
class Animated : public Component {
public:
    ~Animated() override;

    void Describe(Fields& fields) override;

    void SetSpeed(float value) { speed = std::max(value, 0.0F); }

    // Raised with the name of each event that a clip passes.
    Event<const std::string&> onEvent;

protected:
    // One clip on its way from start to end.
    struct Playhead {
        // 1 at the end of the clip, and counting on from there. A clip of no length is over at once.
        float NormalizedTime() const;
        float ClipTime() const;
        bool IsOver() const;

        const AnimationClip* clip = nullptr;
        double time = 0;
        // Events up to this time have been raised.
        double heard = -1;
    };

    void OnEnable() override;
    void OnDisable() override;
    virtual void Advance(float seconds) = 0;

    // Stops early if a handler moves the playhead or disables the component.
    void RaiseEvents(Playhead& playhead);

private:
    class Runner;

    void Step();
    void Unlist();

    // The place in the runner's list, while enabled.
    ListPlace listed;
    Clock clock = Clock::Game;
    float speed = 1;
};
