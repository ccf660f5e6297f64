#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/events/PointerEvent.h"

// The base of every control. It makes the graphic on its own object catch the pointer, and shows on its image whether
// it is hovered, pressed or disabled.
class Selectable : public Component, public IPressHandler, public IHoverHandler {
public:
    // Every active control, in the order they were enabled.
    static std::span<Selectable* const> All();

    void Describe(Fields& fields) override;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);

    // Whether it answers the pointer, which the canvas groups above it have a say in too.
    bool IsInteractable() const;

    // The authored `image`, else the one on this object; null if there is neither.
    Image* GetImage() const { return image ? image.Get() : GetComponent<Image>(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowState();

    Ref<Image> image;
    Ref<RectTransform> content; // Sinks while the control is pressed.
    const Sprite* pressedSprite = nullptr;
    const Sprite* disabledSprite = nullptr;
    Color hoverTint{0.94F, 0.94F, 0.94F};
    Color pressedTint{0.82F, 0.82F, 0.82F};
    Color disabledTint;
    bool interactable = true;
    bool hovered = false;
    bool pressed = false;
    bool sunk = false;
};
