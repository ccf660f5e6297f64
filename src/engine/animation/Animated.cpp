#include "engine/animation/Animated.h"

#include "engine/content/Fields.h"

namespace {

// Frame times are floats, so their sum may fall a hair short of a clip's length.
constexpr double Tolerance = 1e-5;

} // namespace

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
    phase = Subscribe(Engine::Phase(FramePhase::Animators),
                      [this] { Log::Guard([this] { Advance(Time::Delta(clock) * speed); }); });
}

void Animated::OnDisable() {
    phase.End();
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
