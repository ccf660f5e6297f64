/*
 * Reads a controller from content and turns the names of states and parameters into indices, which
 * the Animator then uses directly. Describe takes the parameters first, then gathers the fields of
 * the layers, the first from the controller's own fields and the others from `layers`. A
 * LayerReader turns each into a Layer. Faulty names and conditions are reported where they stand,
 * and the indices that are kept fall back to 0.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/content/Fields.h"

#include <sstream>

namespace {

using Condition = AnimatorController::Condition;
using Layer = AnimatorController::Layer;
using Transition = AnimatorController::Transition;

// Keeps a field unread, until the names that it may use are known.
struct Deferred {
    std::optional<FieldSource> source;
};

// Not called for a field that is absent, so `source` stays empty and Describe adds no layer for
// it.
void ReadField(const FieldSource& source, Deferred& deferred) {
    deferred.source.emplace(source);
}

// If a name occurs twice, the first one counts.
template <class Named>
std::optional<std::size_t> IndexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found != list.end() ? std::optional(found - list.begin()) : std::nullopt;
}

// Lets content write a single entry without a list. The span points into the content and copies
// nothing; an absent field gives an empty one.
std::span<const ContentNode> OneOrMany(const ContentNode* node) {
    if (node == nullptr) {
        return {};
    }
    return node->IsList() ? std::span(node->items) : std::span(node, 1);
}

// Reads one layer from its map of states, turning the names of states and parameters into indices.
class LayerReader {
public:
    LayerReader(const AnimatorController& controller, const FieldSource& source)
        : controller(controller), source(source) {}

    // For one call per reader, since it fills the `layer` member.
    Layer Read(const ContentNode* any) {
        if (!source.Expect(source.node.IsMap() && !source.node.items.empty(), "a map of states")) {
            // One unnamed state without a clip, because an Animator enters state 0 of every layer
            // without asking whether there is one.
            return {.states = {{}}};
        }
        // All names go in before any state is read, so that a transition can lead to a state
        // further down. It also keeps states[i] in step with items[i].
        for (const ContentNode& entry : source.node.items) {
            layer.states.push_back({.name = entry.key});
        }
        for (std::size_t i = 0; i < layer.states.size(); ++i) {
            ReadState(source.node.items[i], layer.states[i]);
        }
        layer.fromAnyState = ReadTransitions(any);
        return layer;
    }

private:
    void ReadState(const ContentNode& node, AnimatorController::State& state) const {
        if (!source.At(node).Expect(node.IsMap(), "a map of fields")) {
            return;
        }
        Fields fields(source.At(node));
        fields.Optional("clip", state.clip);
        state.transitions = ReadTransitions(fields.Take("transitions", false));
        // Short for a transition without conditions at the end of the clip. It goes behind the
        // listed ones, so they win when both are due.
        if (const ContentNode* next = fields.Take("next", false)) {
            state.transitions.push_back({.to = ReadStateName(next), .exitTime = 1});
            // Read only along with `next`; on its own, a state's `fade` is left over for
            // ReportUnknown.
            fields.Optional("fade", state.transitions.back().fade);
        }
        fields.ReportUnknown();
    }

    std::vector<Transition> ReadTransitions(const ContentNode* list) const {
        std::vector<Transition> transitions;
        for (const ContentNode& node : OneOrMany(list)) {
            if (!source.At(node).Expect(node.IsMap(), "a map of fields")) {
                continue;
            }
            Fields fields(source.At(node));
            Transition& transition = transitions.emplace_back(ReadStateName(fields.Take("to", true)));
            // All entries must hold together. Alternatives need a transition each.
            for (const ContentNode& condition : OneOrMany(fields.Take("when", false))) {
                ReadCondition(condition, transition.conditions);
            }
            // Comes after the conditions, which decide the default, and before `exitTime`, which
            // may replace it. Without conditions the state plays to its end; with them it can be
            // left at once.
            transition.exitTime = transition.conditions.empty() ? 1 : 0;
            fields.Optional("exitTime", transition.exitTime);
            fields.Optional("fade", transition.fade);
            fields.ReportUnknown();
        }
        return transitions;
    }

    std::size_t ReadStateName(const ContentNode* node) const {
        if (node == nullptr) {
            return 0;
        }
        const std::optional<std::size_t> index = layer.FindState(node->text);
        source.At(*node).Expect(index.has_value(), "one of the layer's states");
        // An unknown name still gives an index that exists, as Read makes sure of at least one
        // state.
        return index.value_or(0);
    }

    void ReadCondition(const ContentNode& node, std::vector<Condition>& conditions) const {
        // In the order of the Test enum, because the index found here is cast to it.
        static constexpr std::array<std::string_view, 4> Tests{"!=", "==", "<", ">"};

        Condition condition;
        // Words are split at spaces: "State == 2" gives the name State, index 1, which is Equal,
        // and the value 2. "State==2" would be a single word and be taken for a name.
        std::istringstream words(node.text);
        std::string name;
        std::string word;
        bool wellFormed = true;
        // A name alone keeps the defaults, NotEqual and 0, and so holds for anything but 0. With
        // "not" in front it becomes Equal and 0.
        if (words >> name; name == "not") {
            words >> name;
            condition.test = Condition::Test::Equal;
        } else if (words >> word) {
            const auto test = static_cast<std::size_t>(std::ranges::find(Tests, word) - Tests.begin());
            // An unknown sign gives index 4, past the end, and the condition is then reported and
            // dropped.
            wellFormed = test < Tests.size() && words >> condition.value;
            condition.test = static_cast<Condition::Test>(test);
        }
        const std::optional<std::size_t> parameter = controller.FindParameter(name);
        // The last test turns down anything that follows a complete condition.
        if (source.At(node).Expect(parameter && wellFormed && !(words >> word),
                                   R"(a parameter, as in "Visible", "not Visible" or "State == 2")")) {
            condition.parameter = parameter.value_or(0);
            conditions.push_back(condition);
        }
    }

    const AnimatorController& controller;
    FieldSource source;
    Layer layer;
};

// The fields of one layer, which for the first are the controller's own.
struct LayerFields {
    void Describe(Fields& fields) {
        fields.Required("states", states);
        any = fields.Take("any", false);
    }

    Deferred states;
    const ContentNode* any = nullptr;
};

} // namespace

std::optional<std::size_t> AnimatorController::Layer::FindState(std::string_view name) const {
    return IndexOf(states, name);
}

void AnimatorController::Describe(Fields& fields) {
    std::map<std::string, ParameterType> types;
    // Has to be filled before any layer is read, as conditions look their parameters up in it. The
    // map sorts by name, so the indices follow the alphabet and not the order in the content.
    fields.Optional("parameters", types);
    for (const auto& [name, type] : types) {
        parameters.push_back({name, type});
    }

    const auto add = [this](const LayerFields& layer) {
        if (const std::optional<FieldSource>& states = layer.states.source) {
            layers.push_back(LayerReader(*this, *states).Read(layer.any));
        }
    };
    LayerFields first;
    std::vector<LayerFields> others;
    first.Describe(fields);
    fields.Optional("layers", others);
    add(first);
    std::ranges::for_each(others, add);
}

std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const {
    return IndexOf(parameters, name);
}

// A clip that several states share is listed once for each of them.
std::vector<const AnimationClip*> AnimatorController::Clips() const {
    std::vector<const AnimationClip*> clips;
    for (const Layer& layer : layers) {
        for (const State& state : layer.states) {
            if (state.clip != nullptr) {
                clips.push_back(state.clip);
            }
        }
    }
    return clips;
}
