#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/AnimatorOverrideController.h"

// Runs a controller's state machine on its object. Parameters take effect in the animators' phase of the frame, or
// on enabling. Disabling it drops waiting triggers and goes back to the first states; other parameters are kept.
// A state that has played to its end no longer writes, so other code may then move the objects.
class Animator : public Animated {
public:
    void Describe(Fields& fields) override;
    void OnValidate(Validation& validation) override;

    // Null if there is none. It lists the parameters and the clips.
    const AnimatorController* Controller() const { return controller; }
    void SetOverrideController(std::shared_ptr<const AnimatorOverrideController> value);

    // An unknown parameter is logged as an error.
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);

    // A trigger waits until a transition uses it up.
    void SetTrigger(std::string_view name) { SetBool(name, true); }

    // Takes effect at once.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);

    int LayerCount() const { return static_cast<int>(layers.size()); }
    bool HasState(int layer, std::string_view state) const;

    // During a fade, the state that is fading in. Empty if there is no such layer.
    std::string_view CurrentState(int layer = 0) const;

    // 1 at the end of the state's clip, and counting on from there.
    float NormalizedTime(int layer = 0) const;

    // True from the moment a transition is due until its fade is over.
    bool IsInTransition(int layer = 0) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Transition = AnimatorController::Transition;

    // Where one layer of the controller stands.
    struct Layer {
        const AnimatorController::Layer* authored = nullptr;
        std::size_t state = 0;
        Playhead playhead;
        float fade = 0;
        // The last pose of the state has been written.
        bool settled = false;
        // The values that the last look for a due transition found nothing due with, and the normalised time at
        // which a transition could come due with them. Until either changes, there is no need to look again.
        std::uint64_t checkedValues = Unchecked;
        float dueAt = 0;
        Pose pose;
    };

    static constexpr std::uint64_t Unchecked = ~std::uint64_t{0};

    void Advance(float seconds) override;
    void UseController(const AnimatorController* value);
    const Layer* FindLayer(int index) const;
    const AnimationClip* ClipOf(const Layer& layer, std::size_t state) const;
    void BindClips();

    const Transition* DueTransition(const Layer& layer) const;
    bool IsDue(const Transition& transition, const Layer& layer) const;
    bool Holds(const AnimatorController::Condition& condition) const;
    bool IsTrigger(const AnimatorController::Condition& condition) const;
    float EarliestExit(const Layer& layer) const;
    void TakeDueTransition(Layer& layer, bool mayFade);
    void Enter(Layer& layer, std::size_t state, float fade = 0);
    void Show(Layer& layer);

    const AnimatorController* controller = nullptr;
    std::shared_ptr<const AnimatorOverrideController> overrides;
    std::vector<float> values;
    // Counts the changes to the values.
    std::uint64_t valuesVersion = 0;
    std::deque<Layer> layers;
};
