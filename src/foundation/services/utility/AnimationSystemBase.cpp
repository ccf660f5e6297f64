/*
 * Checks by name that an animator has the clips and parameters a component relies on. Derived
 * classes run their checks from the two virtual methods, which call the verify helpers here. Real
 * faults pass through one function that logs and counts them, and validation passes only while
 * that count is zero.
 */
#include "foundation/services/utility/AnimationSystemBase.h"

#include "engine/animation/AnimationClip.h"
#include "engine/content/Validation.h"

// The derived checks must run before the count is read, because their return values do not reach
// this method. A fault that a derived class finds without the helpers is not counted here.
void AnimationSystemBase::OnValidate(Validation& validation) {
    VerifyAllAnimatorParameters();
    VerifyAllDefaultClips();
    validation.Check(faultCount == 0, "its animator lacks a clip or a parameter; the log says which");
}

// Gives true only if a clip's asset name equals the given name exactly. A missing controller or a
// missing name counts as a fault, while a controller without clips does not.
bool AnimationSystemBase::VerifyClipInAnimator(const Animator& animator, std::string_view clipName) {
    const AnimatorController* controller = animator.Controller();
    const std::string& owner = animator.Object().Name();
    if (controller == nullptr) {
        return Fail(fmt::format("Could not find animation clip named {} since the referenced animator of {} does not "
                                "have an AnimationRuntimeController (click for context)",
                                clipName, owner));
    }
    const std::vector<const AnimationClip*> clips = controller->Clips();
    // Returns false but bypasses Fail, so an empty controller is logged as information and does
    // not make the validation fail.
    if (clips.empty()) {
        Log::Info("Could not verify animation clip with name {} since the runtimeAnimationcontroller named {} of the "
                  "referenced animator on {} does not contain any animation clips (click for context",
                  clipName, controller->AssetName(), owner);
        return false;
    }
    // Fail runs only when the count is 0, and its false then becomes the result.
    return std::ranges::count(clips, clipName, &AnimationClip::AssetName) > 0 ||
           Fail(fmt::format("Could not find animation clip named {} in animatorController named {} attached to {} "
                            "(click for context)",
                            clipName, controller->AssetName(), owner));
}

// Follows the same three steps as the clip check: no controller is a fault, no parameters at all
// is only information, and a name absent from a filled list is a fault.
bool AnimationSystemBase::VerifyParameterInAnimator(const Animator& animator, std::string_view parameter) {
    const AnimatorController* controller = animator.Controller();
    const std::string& owner = animator.Object().Name();
    if (controller == nullptr) {
        return Fail(fmt::format("Could not find parameter named {} since the referenced animator of {} does not have "
                                "an AnimationRuntimeController (click for context)",
                                parameter, owner));
    }
    if (controller->Parameters().empty()) {
        Log::Info("Could not verify parameter with name {} since the referenced animator on {} does not contain any "
                  "parameters (click for context",
                  parameter, owner);
        return false;
    }
    return controller->FindParameter(parameter) ||
           Fail(fmt::format("Could not find parameter named {} in the animator attached to {} (click for context)",
                            parameter, owner));
}

// The constant false lets a caller log, count and return in a single expression.
bool AnimationSystemBase::Fail(std::string_view fault) {
    Log::Error("{}", fault);
    ++faultCount;
    return false;
}
