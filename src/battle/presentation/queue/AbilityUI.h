#pragma once

#include "battle/rules/abilities/AbilityResult.h"
#include "battle/rules/abilities/OverallAbilityResult.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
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
    void OnEnable() override;
    void OnFirstFrame() override;

    // Puts the widget back as it was made, for its next result. Whatever knew it forgets it, as if it had been
    // destroyed.
    virtual void Recycle();

private:
    friend class AbilityWidgetPool;

    static constexpr std::string_view Active = "Active";

    // Shows the widget again, as if it had only just been made.
    void Respawn();
    Routine BounceInNextFrame();
    void Bounce();

    bool bounceAbilitiesOnSpawn = true;
    float bounceTime = 1;
    Ref<Animator> activeStateAnimator;
    std::vector<Ref<Image>> mirrorableImages;
    std::vector<Ref<Label>> alignedTexts;
    std::vector<Ref<LayoutGroup>> layoutGroups;
    Ref<RectTransform> contentParent;

    Tween slide;
    Tween bounce;
    bool hadFirstFrame = false;
    bool bounceWhenEnabled = false;
    AbilityWidgetPool* pool = nullptr;
    const Ability* ability = nullptr;
};

} // namespace UI::Core::Abilities
