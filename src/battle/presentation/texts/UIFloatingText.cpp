/*
 * Plays a pooled message: spawning places the label and starts its tweens, and the end of the rise
 * returns it to the pool, where leftover tweens are killed and the alpha is restored for the next
 * use.
 */
#include "battle/presentation/texts/UIFloatingText.h"

#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/animation/Tweens.h"
#include "engine/content/Fields.h"
#include "engine/scene/RectTransform.h"

namespace UI::Core::Abilities {

void UIFloatingText::Describe(Fields& fields) {
    fields.Required("label", label);
}

void UIFloatingText::OnDespawned() {
    Tween::KillAll(*label);
    Tween::KillAll(label->GetTransform());
    label->SetAlpha(1);
}

void UIFloatingText::OnSpawned(std::string_view text, Transform& parent, Vec3 position, bool punchScale, Factory& pool) {
    RectTransform& rect = label->GetRectTransform();
    rect.SetParent(parent);
    rect.SetAnchoredPosition(Vec2(position));
    label->SetText(text);

    if (punchScale) {
        Tweens::PunchScale(rect, Vec3(0.05F), 0.5F);
    }
    Tweens::Fade(*label, 0, 1.85F).SetEase(Ease::InQuad);
    // The fade ends at 1.85, before the rise ends at 2, so the text is already invisible when it
    // is despawned.
    Tweens::MoveBy(rect, Math::Up * 50.0F, 2).OnComplete([this, pool = Ref<Factory>(&pool)] { pool->Despawn(*this); });
}

} // namespace UI::Core::Abilities
