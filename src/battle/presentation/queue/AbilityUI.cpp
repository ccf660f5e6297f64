/*
 * Lays out, animates and recycles the widget that shows one ability's result. Initialize mirrors
 * it for its side and starts the slide, and SetActiveState later marks it as counting or not. When
 * a widget is reused, Respawn and OnEnable replay the bounce that OnFirstFrame gives a new one,
 * and Recycle settles the animations between uses.
 */
#include "battle/presentation/queue/AbilityUI.h"

#include "engine/animation/Ease.h"
#include "engine/animation/Tweens.h"
#include "engine/async/Wait.h"
#include "engine/content/Fields.h"
#include "engine/render/TextLayout.h"

namespace UI::Core::Abilities {

void AbilityUI::Describe(Fields& fields) {
    fields.Optional("bounceAbilitiesOnSpawn", bounceAbilitiesOnSpawn);
    fields.Optional("bounceTime", bounceTime);
    fields.Optional("activeStateAnimator", activeStateAnimator);
    fields.Optional("mirrorableImages", mirrorableImages);
    fields.Optional("alignedTexts", alignedTexts);
    fields.Optional("layoutGroups", layoutGroups);
    fields.Optional("contentParent", contentParent);
}

void AbilityUI::Initialize(AbilityResult& /*result*/, AbilityAlignment alignment, const CancellationToken& skipToken) {
    const bool left = alignment == AbilityAlignment::Left;
    for (const Ref<Image>& image : mirrorableImages) {
        image->GetTransform().SetLocalScale({left ? 1 : -1, 1, 1});
    }
    for (const Ref<Label>& text : alignedTexts) {
        text->SetAlignment(left ? TextAlignment::Left : TextAlignment::Right);
    }
    for (const Ref<LayoutGroup>& group : layoutGroups) {
        group->SetChildAlignment(left ? ChildAlignment::UpperLeft : ChildAlignment::UpperRight);
        if (auto* grid = dynamic_cast<GridLayoutGroup*>(group.Get())) {
            grid->SetStartCorner(left ? GridLayoutGroup::Corner::UpperLeft : GridLayoutGroup::Corner::UpperRight);
        }
    }
    if (contentParent) {
        // The slide ends where the content now stands: with a rest x of 40 it starts at -210 on
        // the left and at 290 on the right.
        const Vec2 rest = contentParent->AnchoredPosition();
        slide = Tweens::MoveAnchored(*contentParent, rest, SlideTime)
                    .From(rest + Vec2(left ? -SlideDistance : SlideDistance, 0))
                    .SetEase(Ease::OutExpo)
                    .CompleteOn(skipToken);
    }
    SetActiveState(false);
}

void AbilityUI::SetActiveState(bool active) {
    if (activeStateAnimator) {
        activeStateAnimator->SetBool(Active, active);
    } else {
        Object().SetActive(active);
    }
}

Task<> AbilityUI::SetActiveState(bool active, CancellationToken skipToken) {
    SetActiveState(active);
    // With no animator the condition is false at once, so there is nothing to wait for.
    co_await WaitWhile([this] { return activeStateAnimator && activeStateAnimator->IsInTransition(); }, skipToken);
}

void AbilityUI::OnEnable() {
    // A widget that is shown again bounces as a new one does, in its first frame on screen.
    if (bounceWhenEnabled) {
        StartRoutine(BounceInNextFrame());
    }
}

Routine AbilityUI::BounceInNextFrame() {
    co_await NextFrame();
    // Cleared once the bounce is due, so being shown again for the same result does not repeat it.
    bounceWhenEnabled = false;
    Bounce();
}

void AbilityUI::OnFirstFrame() {
    hadFirstFrame = true;
    Bounce();
}

void AbilityUI::Bounce() {
    if (bounceAbilitiesOnSpawn) {
        bounce = Tweens::ScaleY(GetTransform(), 1, bounceTime).From(0).SetEase(Ease::OutElastic);
    }
}

void AbilityUI::Respawn() {
    // Set before SetActive, which leads to OnEnable. A widget that has not had its first frame
    // leaves the bounce to OnFirstFrame, or it would bounce twice.
    bounceWhenEnabled = hadFirstFrame;
    Object().SetActive(true);
}

void AbilityUI::Recycle() {
    // Completing the slide puts the content at rest, which the next Initialize reads as the place
    // to slide to.
    slide.Complete();
    bounce.Complete();
    if (activeStateAnimator) {
        activeStateAnimator->SetBool(Active, false);
    }
    bounceWhenEnabled = false;
    Renew();
}

} // namespace UI::Core::Abilities
