#pragma once

#include "engine/animation/Animator.h"

namespace Orrelin::UI {

// Sets flags of the animator on its object, if there is one.
class AnimatorParameterUtility : public Component {
public:
    void SetBoolTrue(std::string_view id) const { SetBool(id, true); }
    void SetBoolFalse(std::string_view id) const { SetBool(id, false); }

private:
    void SetBool(std::string_view id, bool value) const {
        if (auto* animator = GetComponent<Animator>()) {
            animator->SetBool(id, value);
        }
    }
};

} // namespace Orrelin::UI
