/*
 * Plays a controller's states on one object, layer by layer. The setters only store numbers and
 * raise `valuesVersion`; Advance compares that with what a layer last checked, takes a due
 * transition, moves the playhead, writes the pose and raises the events. Enter resets a layer's
 * bookkeeping without writing a pose, which is left to Show. All layers share the same values, so
 * a trigger used up by one layer is gone for those after it. Clips are looked up through ClipOf,
 * where an override can replace them.
 */
#include "engine/animation/Animator.h"

#include "engine/content/Fields.h"

#include <limits>

void Animator::Describe(Fields& fields) {
    Animated::Describe(fields);
    const AnimatorController* authored = nullptr;
    fields.Optional("controller", authored);
    UseController(authored);
}

// Checks the controller's own clips, not those that an override puts in their place.
void Animator::OnValidate(Validation& validation) {
    if (controller != nullptr) {
        for (const AnimationClip* clip : controller->Clips()) {
            Pose::Validate(clip, GetTransform(), validation);
        }
    }
}

void Animator::SetOverrideController(std::shared_ptr<const AnimatorOverrideController> value) {
    // Stored first, because UseController enters states, and these find their clips through it. If
    // the base is the same, the layers stay as they are and Advance swaps the clips. Null keeps
    // the present controller.
    overrides = std::move(value);
    if (overrides && overrides->Base() != controller) {
        UseController(overrides->Base());
    }
}

// Starts afresh: every parameter is 0 and every layer stands in its first state.
void Animator::UseController(const AnimatorController* value) {
    controller = value;
    values.clear();
    layers.clear();
    if (controller != nullptr) {
        values.resize(controller->Parameters().size());
        for (const AnimatorController::Layer& authored : controller->Layers()) {
            Enter(layers.emplace_back(&authored), 0);
        }
    }
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto index = controller != nullptr ? controller->FindParameter(name) : std::nullopt) {
        values[*index] = value;
        // Makes the layers look for a due transition again, even if the value is the same as
        // before.
        ++valuesVersion;
    } else {
        Log::Error("The animator of {} has no parameter {}", Object().Path(), name);
    }
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!HasState(layer, state)) {
        Log::Error("The animator of {} has no state {} on layer {}", Object().Path(), state, layer);
        return;
    }
    Layer& played = layers[layer];
    // Play may come before the object was ever enabled, and Show is about to write.
    BindClips();
    Enter(played, played.authored->FindState(state).value_or(0));
    if (Playhead& playhead = played.playhead; playhead.clip != nullptr && normalizedTime > 0) {
        // With a clip of 2 seconds, 0.5 starts at second 1.
        playhead.time = normalizedTime * playhead.clip->length;
        // The events at this very time are still to come.
        playhead.heard = playhead.time - 1e-4;
    }
    Show(played);
}

const Animator::Layer* Animator::FindLayer(int index) const {
    return index >= 0 && index < LayerCount() ? &layers[index] : nullptr;
}

bool Animator::HasState(int layer, std::string_view state) const {
    const Layer* found = FindLayer(layer);
    return found != nullptr && found->authored->FindState(state);
}

std::string_view Animator::CurrentState(int layer) const {
    const Layer* found = FindLayer(layer);
    return found != nullptr ? found->authored->states[found->state].name : std::string_view();
}

float Animator::NormalizedTime(int layer) const {
    const Layer* found = FindLayer(layer);
    return found != nullptr ? found->playhead.NormalizedTime() : 0;
}

// A trigger counts as soon as it is set, although the transition is taken later. Looking for it
// uses nothing up.
bool Animator::IsInTransition(int layer) const {
    const Layer* found = FindLayer(layer);
    return found != nullptr && IsActiveAndEnabled() &&
           (found->playhead.time < found->fade || DueTransition(*found) != nullptr);
}

void Animator::OnEnable() {
    Animated::OnEnable();
    BindClips();
    for (Layer& layer : layers) {
        // Values set while disabled take effect here, without a fade.
        TakeDueTransition(layer, false);
        Show(layer);
    }
}

void Animator::OnDisable() {
    Animated::OnDisable();
    for (std::size_t i = 0; i < values.size(); ++i) {
        // IsTrigger takes a condition, so the index is wrapped in one.
        values[i] = IsTrigger({.parameter = i}) ? 0 : values[i];
    }
    ++valuesVersion;
    for (Layer& layer : layers) {
        Enter(layer, 0);
    }
}

void Animator::Advance(float seconds) {
    // Asked again before each layer, since an event of the one before may have switched the object
    // off.
    for (std::size_t i = 0; i < layers.size() && IsActiveAndEnabled(); ++i) {
        Layer& layer = layers[i];
        // A state is left only in the frame after its end, so that its last pose and events are never skipped.
        if (layer.checkedValues != valuesVersion || layer.playhead.NormalizedTime() >= layer.dueAt) {
            // A clip of 0.5 seconds with an exit time of 1 shows its end in the frame that reaches
            // 0.5; the next frame finds 1 >= 1 here and leaves.
            TakeDueTransition(layer, true);
        }
        // Differs when an override was changed during the state. The new clip goes on from the
        // present time, not from its start.
        if (const AnimationClip* clip = ClipOf(layer, layer.state); clip != layer.playhead.clip) {
            layer.playhead.clip = clip;
            layer.settled = false;
        }
        // Runs on even when the pose is settled, as an exit time may lie beyond 1.
        layer.playhead.time += seconds;
        if (!layer.settled) {
            Show(layer);
        }
        RaiseEvents(layer.playhead);
    }
}

const AnimationClip* Animator::ClipOf(const Layer& layer, std::size_t state) const {
    const AnimationClip* clip = layer.authored->states[state].clip;
    return overrides ? overrides->Resolve(clip) : clip;
}

// Everything is bound before anything is written, so that the rest pose is the authored one.
void Animator::BindClips() {
    for (Layer& layer : layers) {
        for (std::size_t state = 0; state < layer.authored->states.size(); ++state) {
            layer.pose.Bind(ClipOf(layer, state), GetTransform());
        }
    }
}

const Animator::Transition* Animator::DueTransition(const Layer& layer) const {
    const auto isTrigger = [this](const auto& condition) { return IsTrigger(condition); };
    for (const Transition& transition : layer.authored->fromAnyState) {
        // Only a trigger restarts the present state; a lasting condition would do so every frame.
        if (IsDue(transition, layer) &&
            (transition.to != layer.state || std::ranges::any_of(transition.conditions, isTrigger))) {
            return &transition;
        }
    }
    // Here a transition back to the same state needs no trigger: with an exit time of 1, it
    // restarts the clip whenever it ends.
    for (const Transition& transition : layer.authored->states[layer.state].transitions) {
        if (IsDue(transition, layer)) {
            return &transition;
        }
    }
    return nullptr;
}

// Without conditions, all_of is true and the exit time alone decides.
bool Animator::IsDue(const Transition& transition, const Layer& layer) const {
    // Most transitions wait for a trigger that has not been set, which is the cheaper test.
    return std::ranges::all_of(transition.conditions, [this](const auto& c) { return Holds(c); }) &&
           layer.playhead.NormalizedTime() >= transition.exitTime;
}

// A plain "Visible" is kept as NotEqual with 0, so it holds at 1 and fails at 0.
bool Animator::Holds(const AnimatorController::Condition& condition) const {
    const float value = values[condition.parameter];
    switch (condition.test) {
    case AnimatorController::Condition::Test::Equal:
        return value == condition.value;
    case AnimatorController::Condition::Test::Less:
        return value < condition.value;
    case AnimatorController::Condition::Test::Greater:
        return value > condition.value;
    default:
        return value != condition.value;
    }
}

bool Animator::IsTrigger(const AnimatorController::Condition& condition) const {
    return controller->Parameters()[condition.parameter].type == AnimatorController::ParameterType::Trigger;
}

void Animator::TakeDueTransition(Layer& layer, bool mayFade) {
    if (const Transition* transition = DueTransition(layer)) {
        for (const AnimatorController::Condition& condition : transition->conditions) {
            // Only the triggers that this transition names are used up; others go on waiting.
            if (IsTrigger(condition)) {
                values[condition.parameter] = 0;
            }
        }
        ++valuesVersion;
        Enter(layer, transition->to, mayFade ? transition->fade : 0);
    } else {
        layer.checkedValues = valuesVersion;
        layer.dueAt = EarliestExit(layer);
    }
}

// Nothing is due, so every transition whose conditions hold waits for its exit time.
float Animator::EarliestExit(const Layer& layer) const {
    // Stays infinite if no transition has its conditions met; then only a changed value leads to
    // another look. With exit times of 1 and 0.5 waiting, the result is 0.5.
    float earliest = std::numeric_limits<float>::infinity();
    const auto consider = [&](const Transition& transition) {
        if (std::ranges::all_of(transition.conditions, [this](const auto& c) { return Holds(c); })) {
            earliest = std::min(earliest, transition.exitTime);
        }
    };
    std::ranges::for_each(layer.authored->fromAnyState, consider);
    std::ranges::for_each(layer.authored->states[layer.state].transitions, consider);
    return earliest;
}

void Animator::Enter(Layer& layer, std::size_t state, float fade) {
    layer.state = state;
    // Matches no count of changes, so the next Advance looks at the new state's transitions even
    // if no value has changed.
    layer.checkedValues = Unchecked;
    layer.playhead = {.clip = ClipOf(layer, state)};
    layer.fade = fade;
    layer.settled = false;
    layer.pose.Freeze();
}

void Animator::Show(Layer& layer) {
    const Playhead& playhead = layer.playhead;
    // At 0.1 seconds into a fade of 0.4, the weight is 0.25. A fade of 0 fails the comparison, so
    // nothing is divided by it.
    const float weight = playhead.time < layer.fade ? static_cast<float>(playhead.time / layer.fade) : 1;
    // A clip may end before its fade does, so both must be over before writing stops.
    layer.settled = weight >= 1 && playhead.IsOver();
    // An override may have brought in a clip that BindClips has not seen.
    layer.pose.Bind(playhead.clip, GetTransform());
    layer.pose.Show(playhead.clip, playhead.ClipTime(), weight);
}
