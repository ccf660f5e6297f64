#pragma once

#include "engine/animation/Animator.h"

// The base of the components that drive an animator by name. The content check verifies that the names exist.
class AnimationSystemBase : public Component {
public:
    virtual void VerifyAllAnimatorParameters() = 0;
    virtual void VerifyAllDefaultClips() = 0;

    void OnValidate(Validation& validation) override;

protected:
    // Each logs what is amiss.
    bool VerifyClipInAnimator(const Animator& animator, std::string_view clipName);
    bool VerifyParameterInAnimator(const Animator& animator, std::string_view parameter);

private:
    bool Fail(std::string_view fault);

    int faultCount = 0;
};
