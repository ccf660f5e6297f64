#pragma once

#include "engine/scene/RectTransform.h"

// Fades, or shuts the pointer out of, its object and everything below it.
class CanvasGroup : public Component {
public:
    void Describe(Fields& fields) override;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Math::Clamp01(value); }

    // Controls below a group that is not interactable still stop the pointer, but do nothing.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    // The pointer passes through a group that does not block it.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

private:
    void OnEnable() override { GetRectTransform().parts.group = this; }
    void OnDisable() override { GetRectTransform().parts.group = nullptr; }

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
