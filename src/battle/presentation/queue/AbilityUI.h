#pragma once

#include "battle/rules/abilities/AbilityResult.h"
#include "battle/rules/abilities/OverallAbilityResult.h"
#include "engine/animation/Animator.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/LayoutGroups.h"

#include <memory>
#include <string>
#include <vector>

namespace UI::Core::Abilities {

// The side of the screen that a queue and its widgets keep to.
enum class AbilityAlignment { Right, Left };

// The widget of one ability's result. It starts inactive, and is made active when the ability counts for the turn.
// A widget may be cleared away at any time, so whoever awaits one of its flows lets the widget Start() it.
class AbilityUI : public Component {
public:
    // How far off a widget begins its slide into place, and how long that takes.
    static constexpr float SlideDistance = 250;
    static constexpr float SlideTime = 0.3F;

    void Describe(Fields& fields) override;

    virtual void Initialize(AbilityResult& result, AbilityAlignment alignment, const CancellationToken& skipToken);
    virtual Task<> SetResult(std::shared_ptr<OverallAbilityResult> overall, std::shared_ptr<AbilityResult> result,
                             CancellationToken skipToken) = 0;

    // Without an animator, an inactive widget is hidden.
    void SetActiveState(bool active);
    Task<> SetActiveState(bool active, CancellationToken skipToken);

protected:
    void OnFirstFrame() override;

private:
    static constexpr std::string_view Active = "Active";

    bool bounceAbilitiesOnSpawn = true;
    float bounceTime = 1;
    Ref<Animator> activeStateAnimator;
    std::vector<Ref<Image>> mirrorableImages;
    std::vector<Ref<Label>> alignedTexts;
    std::vector<Ref<LayoutGroup>> layoutGroups;
    Ref<RectTransform> contentParent;
};

} // namespace UI::Core::Abilities
