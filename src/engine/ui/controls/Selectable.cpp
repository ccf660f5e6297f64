/*
 * Turns pointer events and the interactable flag into a look. The handlers record hovered and
 * pressed, then call ShowState, which derives sprite, tint and sinking from the flags afresh.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/content/Fields.h"
#include "engine/render/ActiveList.h"
#include "engine/render/SpriteField.h"
#include "engine/ui/CanvasGroup.h"

std::span<Selectable* const> Selectable::All() {
    return ActiveList<Selectable>::All();
}

void Selectable::Describe(Fields& fields) {
    fields.Optional("interactable", interactable);
    fields.Optional("image", image);
    fields.Optional("content", content);
    fields.Optional("pressedSprite", pressedSprite);
    fields.Optional("disabledSprite", disabledSprite);
    fields.Optional("hoverTint", hoverTint);
    fields.Optional("pressedTint", pressedTint);
    fields.Optional("disabledTint", disabledTint);
}

void Selectable::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value) {
        ShowState();
    }
}

bool Selectable::IsInteractable() const {
    // One group that is not interactable, on this object or above it, is enough to block the
    // control.
    for (const RectTransform* rect = &GetRectTransform(); rect != nullptr; rect = rect->ParentRect()) {
        if (rect->parts.group != nullptr && !rect->parts.group->Interactable()) {
            return false;
        }
    }
    return interactable && IsActiveAndEnabled();
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
    // Decided as the press begins, so a press on a blocked control does not show as one.
    pressed = IsInteractable();
    ShowState();
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
    pressed = false;
    ShowState();
}

void Selectable::OnPointerEnter(const PointerEvent& /*event*/) {
    hovered = true;
    ShowState();
}

void Selectable::OnPointerExit(const PointerEvent& /*event*/) {
    hovered = false;
    ShowState();
}

void Selectable::OnEnable() {
    ActiveList<Selectable>::Add(this);
    if (auto* graphic = GetComponent<Graphic>()) {
        graphic->SetRaycastTarget(true);
    }
    ShowState();
}

void Selectable::OnDisable() {
    ActiveList<Selectable>::Remove(this);
    // Cleared without changing the look; ShowState in OnEnable brings sunk content back up.
    hovered = false;
    pressed = false;
}

void Selectable::ShowState() {
    constexpr float SinkDepth = 6;

    // Goes by the control's own flag: turning it off during a press lifts the content, while a
    // blocking group changes nothing here.
    const bool down = pressed && interactable;
    // Moves the content when the state flips, not at each call; otherwise hovering during a press
    // would sink it again. The offset is relative, so -6 and later +6 bring it back to where it
    // was.
    if (content && std::exchange(sunk, down) != down) {
        content->SetAnchoredPosition(content->AnchoredPosition() + Vec2(0, down ? -SinkDepth : SinkDepth));
    }
    Image* shown = GetImage();
    if (shown == nullptr) {
        return;
    }
    if (!interactable) {
        shown->SetOverrideSprite(disabledSprite);
        shown->SetTint(disabledTint);
    } else if (down) {
        shown->SetOverrideSprite(pressedSprite);
        shown->SetTint(pressedTint);
    } else {
        // Clearing the override lets the image's own sprite show again.
        shown->SetOverrideSprite(nullptr);
        shown->SetTint(hovered ? hoverTint : Color::White());
    }
}
