#pragma once

#include "engine/ui/controls/Selectable.h"

// Raises onClick when a click lands on it while it is interactable.
class Button : public Selectable {
public:
    void OnPointerClick(const PointerEvent& /*event*/) override {
        if (IsInteractable()) {
            onClick.Raise();
        }
    }

    Event<> onClick;
};
