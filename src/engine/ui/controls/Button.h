#pragma once

#include "engine/ui/controls/Selectable.h"

class Button : public Selectable {
public:
    void OnPointerClick(const PointerEvent& /*event*/) override {
        if (IsInteractable()) {
            onClick.Raise();
        }
    }

    Event<> onClick;
};
