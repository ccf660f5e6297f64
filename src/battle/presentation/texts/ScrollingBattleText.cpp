/*
 * Shows a text at a place in the world, lets it rise and fade, and gives it back to its pool.
 * OnSpawned sets up the content and starts the tweens; OnDespawned undoes what they changed, ready
 * for the next use.
 */
#include "battle/presentation/texts/ScrollingBattleText.h"

#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/animation/Tweens.h"
#include "engine/content/Fields.h"

namespace UI::Core::Character {

void ScrollingBattleText::Describe(Fields& fields) {
    fields.Required("parentTransform", parentTransform);
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("textField", textField);
    fields.Required("backgroundImage", backgroundImage);
    fields.Optional("backgroundTint", backgroundTint);
}

void ScrollingBattleText::OnDespawned() {
    pool = nullptr;
    // Tweens go first, or a running fade could overwrite the alpha restored below.
    Tween::KillAll(*canvasGroup);
    canvasGroup->SetAlpha(1);
    // The rise is relative, so without this each reuse would start 200 higher.
    parentTransform->SetAnchoredPosition(Vec2(0));
}

void ScrollingBattleText::OnSpawned(std::string_view text, Color color, const Sprite* background, Vec3 worldPosition,
                                    Transform& parent, Factory& source) {
    pool = &source;
    GetTransform().SetParent(parent);
    SetWorldPos(worldPosition);

    textField->SetText(text);
    textField->SetColor(color);
    backgroundImage->SetSprite(background);
    backgroundImage->SetColor(background != nullptr ? backgroundTint : Color::Clear());

    Tweens::PunchScale(textField->GetTransform(), Vec3(0.2F), 0.5F);
    Tweens::Fade(*canvasGroup, 0, 1.85F).SetEase(Ease::InOutQuad);
    // The rise outlasts the fade, 2 against 1.85, so the text is already invisible when it goes
    // back.
    Tweens::MoveBy(*parentTransform, Math::Up * 200.0F, 2).OnComplete([this] { pool->Despawn(*this); });
}

} // namespace UI::Core::Character
