#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Math.h"

#include <cmath>
#include <optional>

// A tween of one value, from whatever it is when the tween first moves.
template <class T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    // Neither function is called once the target is gone.
    ValueTween(const Tracked& target, Getter get, Setter set, T to, float duration)
        : Tween(TweenState::Launch<State>(target, std::move(get), std::move(set), to, duration)) {}

    // Starts from this value instead, and sets it at once.
    Tween From(T value) const {
        if (auto* live = dynamic_cast<State*>(Live())) {
            live->from = value;
            live->set(value);
        }
        return *this;
    }

private:
    struct State : TweenState {
        State(const Tracked& target, Getter get, Setter set, T to, float duration)
            : TweenState(target, duration), get(std::move(get)), set(std::move(set)), to(to) {}

        void Begin() override { from = from ? *from : get(); }
        void Apply(float progress) override { set(progress < 1 ? Mix(from.value_or(to), Eased(ease, progress)) : to); }

        T Mix(T start, float t) const {
            if constexpr (std::same_as<T, Quat>) {
                return glm::slerp(start, to, t);
            } else if constexpr (std::integral<T>) {
                return start + static_cast<T>(std::lround(static_cast<double>(to - start) * t));
            } else {
                return start + (to - start) * t;
            }
        }

        Getter get;
        Setter set;
        std::optional<T> from;
        T to;
    };
};
