/*
 * Shows a short text that rises, fades and then goes back to its pool. OnSpawned sets up the
 * pooled object and starts its tweens, the end of the rise despawns it, and OnDespawned makes it
 * ready for the next use.
 */
#include "battle/presentation/UIFloatingText.h"

#include "engine/animation/Tweens.h"
#include "engine/content/Fields.h"

namespace UI::Core::Abilities {

namespace {

constexpr float PunchAmount = 0.05F;
constexpr float PunchTime = 0.5F;
constexpr float FadeTime = 1.85F;
constexpr float Rise = 50;
constexpr float RiseTime = 2;

} // namespace

void UIFloatingText::Describe(Fields& fields) {
    fields.Required("label", label);
    fields.Required("group", group);
    fields.Required("plate", plate);
}

void UIFloatingText::OnSpawned(std::string_view text, RectTransform& parent, Vec3 position, bool punchScale,
                               Factory& pool) {
    RectTransform& rect = GetRectTransform();
    rect.SetParent(parent);
    rect.SetAnchoredPosition(Vec2(position));
    label->SetText(text);
    plate->SetEnabled(!punchScale);
    if (punchScale) {
        Tweens::PunchScale(rect, Vec3(PunchAmount), PunchTime);
    }
    // InQuint keeps the text readable for most of its life: halfway through, only 0.5^5 of the
    // fade, about 3%, is done. It ends 0.15 s before the rise does.
    Tweens::Fade(*group, 0, FadeTime).SetEase(Ease::InQuint);
    // The pool may be gone when the rise ends, so it is held as a Ref and tested.
    Tweens::MoveBy(rect, {0, Rise, 0}, RiseTime).OnComplete([this, home = Ref<Factory>(&pool)] {
        if (home) {
            home->Despawn(*this);
        }
    });
}

void UIFloatingText::OnDespawned() {
    // The fade leaves the alpha at 0, and without the reset the next text from the pool would
    // start out invisible.
    Tween::KillAll(*group);
    group->SetAlpha(1);
}

} // namespace UI::Core::Abilities
