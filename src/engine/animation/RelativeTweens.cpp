/*
 * Tweens that add to a position or scale instead of setting it, so that several can run on one
 * transform at once. Each tween state turns its progress into a change and hands it to the
 * Displaced it shares with the others on that value. MoveByState shifts the rest value for good,
 * while PunchState adds a swing that ends at zero.
 */
#include "engine/animation/Tweens.h"

#include <vector>

namespace {

// A transform's position or scale as a rest value plus the punches on it. All relative tweens of that value share
// one, so that none takes another's swing for the rest value.
class Displaced {
public:
    enum class Kind { Position, Scale };

    // Read() needs transform and kind, so these must stay declared before rest and written:
    // members are initialised in the order of declaration.
    Displaced(Transform& transform, Kind kind) : transform(&transform), kind(kind), rest(Read()), written(rest) {}

    static std::shared_ptr<Displaced> Of(Transform& transform, Kind kind) {
        auto& all = Engine::Service<std::vector<std::weak_ptr<Displaced>>>();
        // With the expired entries gone, lock() below cannot return null. The list holds weak
        // pointers, so a Displaced lives just as long as the tweens that use it.
        std::erase_if(all, [](const auto& entry) { return entry.expired(); });
        for (const auto& entry : all) {
            if (auto shared = entry.lock(); shared->transform.Get() == &transform && shared->kind == kind) {
                return shared;
            }
        }
        auto made = std::make_shared<Displaced>(transform, kind);
        all.push_back(made);
        return made;
    }

    void MoveRest(Vec3 step) {
        Follow();
        rest += step;
        Write();
    }

    // Replaces one punch's share of the swing.
    void Swing(Vec3 before, Vec3 after) {
        if (transform && before != after) {
            Follow();
            // Counts the punches that are away from zero: one more when a share leaves zero, one
            // less when it returns.
            swinging += static_cast<int>(after != Vec3(0)) - static_cast<int>(before != Vec3(0));
            // With shares of 3 and 1 the swing is 4; when the first goes to 2, it becomes 4 + 2 -
            // 3 = 3. Once no punch is left it is set to exactly zero, so rounding errors do not
            // stay behind.
            swing = swinging > 0 ? swing + after - before : Vec3(0);
            Write();
        }
    }

private:
    // What anyone else has set in the meantime is the new rest value.
    void Follow() {
        const Vec3 now = Read();
        // Decided for each axis. With rest 5 and swing 2, 7 was written; if 10 is found instead,
        // 10 becomes the rest and the next write gives 12.
        rest = glm::mix(now, rest, glm::equal(now, written));
    }

    Vec3 Read() const {
        if (kind == Kind::Scale) {
            return transform->LocalScale();
        }
        const RectTransform* rect = transform->AsRect();
        return rect != nullptr ? Vec3(rect->AnchoredPosition(), 0) : transform->LocalPosition();
    }

    void Write() {
        if (kind == Kind::Scale) {
            transform->SetLocalScale(rest + swing);
        } else if (RectTransform* rect = transform->AsRect()) {
            rect->SetAnchoredPosition(rest + swing);
        } else {
            transform->SetLocalPosition(rest + swing);
        }
        // Reads back what the transform really holds, since a rect drops z. Comparing with rest +
        // swing could mistake that for a change from outside.
        written = Read();
    }

    Ref<Transform> transform;
    Kind kind;
    Vec3 rest;
    Vec3 written;
    Vec3 swing{0};
    int swinging = 0;
};

class MoveByState : public TweenState {
public:
    MoveByState(Transform& transform, Vec3 offset, float duration)
        : TweenState(transform, duration), value(Displaced::Of(transform, Displaced::Kind::Position)), offset(offset) {}

private:
    void Apply(float progress) override {
        const float share = Eased(ease, progress);
        // Only the step since the last call is added: an offset of 10 going from share 0.3 to 0.5
        // moves by 2. Running backwards gives negative steps.
        value->MoveRest(offset * (share - std::exchange(moved, share)));
    }

    std::shared_ptr<Displaced> value;
    Vec3 offset;
    float moved = 0;
};

class PunchState : public TweenState {
public:
    PunchState(Transform& transform, Displaced::Kind kind, Vec3 amount, float duration, int vibrato, float elasticity)
        : TweenState(transform, duration),
          value(Displaced::Of(transform, kind)),
          amount(amount),
          swings(std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration))),
          elasticity(Math::Clamp01(elasticity)) {}

private:
    // Where a swing ends, as a share of the amount.
    float Reach(int swing) const {
        if (swing <= 0 || swing >= swings) {
            return 0;
        }
        // The strength falls evenly. With 5 swings and elasticity 1 the ends are 1, -0.75, 0.5,
        // -0.25 and 0; a lower elasticity shortens only the backward ones.
        const float strength = 1 - static_cast<float>(swing - 1) / static_cast<float>(swings - 1);
        return swing % 2 == 1 ? strength : -strength * elasticity;
    }

    void Apply(float progress) override {
        const float at = progress * static_cast<float>(swings);
        // The whole part picks the swing and the rest is eased within it: progress 0.3 of 5 swings
        // is 1.5, halfway between the first end and the second.
        const int swing = static_cast<int>(at);
        const Vec3 now =
            amount * std::lerp(Reach(swing), Reach(swing + 1), Eased(ease, at - static_cast<float>(swing)));
        value->Swing(std::exchange(offset, now), now);
    }

    // Takes back this punch's share, so that a kill halfway does not leave the transform
    // displaced.
    void OnKill() override { Apply(1); }

    std::shared_ptr<Displaced> value;
    Vec3 amount;
    Vec3 offset{0};
    int swings;
    float elasticity;
};

} // namespace

namespace Tweens {

Tween MoveBy(Transform& transform, Vec3 offset, float duration) {
    return Tween(TweenState::Launch<MoveByState>(transform, offset, duration));
}

Tween PunchPosition(Transform& transform, Vec3 amount, float duration, int vibrato, float elasticity) {
    return Tween(
        TweenState::Launch<PunchState>(transform, Displaced::Kind::Position, amount, duration, vibrato, elasticity));
}

Tween PunchScale(Transform& transform, Vec3 amount, float duration, int vibrato, float elasticity) {
    return Tween(
        TweenState::Launch<PunchState>(transform, Displaced::Kind::Scale, amount, duration, vibrato, elasticity));
}

} // namespace Tweens
