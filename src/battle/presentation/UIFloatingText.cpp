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
}

void UIFloatingText::OnSpawned(std::string_view text, RectTransform& parent, Vec3 position, bool punchScale,
                               Factory& pool) {
    RectTransform& rect = label->GetRectTransform();
    rect.SetParent(parent);
    rect.SetAnchoredPosition(Vec2(position));
    label->SetText(text);
    if (punchScale) {
        Tweens::PunchScale(rect, Vec3(PunchAmount), PunchTime);
    }
    Tweens::Fade(*label, 0, FadeTime).SetEase(Ease::InQuad);
    Tweens::MoveBy(rect, {0, Rise, 0}, RiseTime).OnComplete([this, home = Ref<Factory>(&pool)] {
        if (home) {
            home->Despawn(*this);
        }
    });
}

void UIFloatingText::OnDespawned() {
    Tween::KillAll(*label);
    Color color = label->GetColor();
    color.a = 1;
    label->SetColor(color);
}

} // namespace UI::Core::Abilities
