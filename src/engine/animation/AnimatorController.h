#pragma once

#include "engine/animation/AnimationClip.h"

#include <optional>

// The state machine of an Animator: states that each play a clip, and the parameters that move between them.
class AnimatorController : public DataAsset {
public:
    enum class ParameterType { Bool, Int, Float, Trigger };

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Bool;
    };

    // Every parameter is kept as a number; true is 1.
    struct Condition {
        enum class Test { NotEqual, Equal, Less, Greater };

        std::size_t parameter = 0;
        Test test = Test::NotEqual;
        float value = 0;
    };

    struct Transition {
        std::size_t to = 0;
        std::vector<Condition> conditions;
        // The normalised time that the state must have reached.
        float exitTime = 0;
        // Seconds.
        float fade = 0;
    };

    struct State {
        std::string name;
        const AnimationClip* clip = nullptr;
        std::vector<Transition> transitions;
    };

    // It starts in the first state. Transitions from any state go before a state's own.
    struct Layer {
        std::optional<std::size_t> FindState(std::string_view name) const;

        std::vector<State> states;
        std::vector<Transition> fromAnyState;
    };

    void Describe(Fields& fields) override;

    const std::vector<Parameter>& Parameters() const { return parameters; }
    const std::vector<Layer>& Layers() const { return layers; }
    std::optional<std::size_t> FindParameter(std::string_view name) const;

    // The clip of every state that has one.
    std::vector<const AnimationClip*> Clips() const;

private:
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
};
