#include "engine/animation/Animated.h"

#include "engine/content/Fields.h"

namespace {

// Frame times are floats, so their sum may fall a hair short of a clip's length.
constexpr double Tolerance = 1e-5;

} // namespace

// Advances every enabled animation once a frame, in the order they were enabled. It keeps them in one list rather
// than as a handler each, as there are many and most have little to do. One that is enabled during a pass waits for
// the next; one that is disabled leaves a hole, which the next pass closes.
class Animated::Runner {
public:
    void Add(Animated& animated) { list.Add(animated); }
    void Remove(Animated& animated) { list.Remove(animated); }

private:
    PassList<Animated> list{&Animated::listed};
    Subscription phase = Engine::Phase(FramePhase::Animators).Subscribe([this] {
        list.Run([](Animated& animated) { Log::Guard([&animated] { animated.Step(); }); });
    });
};

Animated::~Animated() {
    Unlist();
}

float Animated::Playhead::NormalizedTime() const {
    return clip != nullptr && clip->length > 0 ? static_cast<float>((time + Tolerance) / clip->length) : 1;
}

bool Animated::Playhead::IsOver() const {
    return clip == nullptr || clip->length <= 0 || (!clip->loop && NormalizedTime() >= 1);
}

float Animated::Playhead::ClipTime() const {
    if (clip == nullptr) {
        return 0;
    }
    return IsOver() ? clip->length : static_cast<float>(std::fmod(time, clip->length));
}

void Animated::Describe(Fields& fields) {
    fields.Optional("clock", clock);
    fields.Optional("speed", speed);
}

void Animated::OnEnable() {
    Unlist();
    Engine::Service<Runner>().Add(*this);
}

void Animated::OnDisable() {
    Unlist();
}

void Animated::Unlist() {
    if (auto* runner = Engine::Find<Runner>()) {
        runner->Remove(*this);
    }
}

void Animated::Step() {
    Advance(Time::Delta(clock) * speed);
}

void Animated::RaiseEvents(Playhead& playhead) {
    const AnimationClip* clip = playhead.clip;
    const double until = playhead.time + Tolerance;
    const double since = std::exchange(playhead.heard, until);
    if (clip == nullptr || clip->events.empty()) {
        return;
    }
    const auto loopAt = [clip](double time) {
        return clip->loop && clip->length > 0 ? static_cast<int>(std::max(time, 0.0) / clip->length) : 0;
    };
    for (int loop = loopAt(since); loop <= loopAt(until); ++loop) {
        for (const AnimationClip::TimedEvent& event : clip->events) {
            if (const double at = static_cast<double>(clip->length) * loop + event.time; at <= since || at > until) {
                continue;
            }
            onEvent.Raise(event.name);
            if (event.name == AnimationClip::Deactivate) {
                Object().SetActive(false);
            }
            if (playhead.heard != until || !IsActiveAndEnabled()) {
                return;
            }
        }
    }
}
