#pragma once

#include "engine/ui/controls/Selectable.h"

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    void Describe(Fields& fields) override;

    // Whether the one that is on may be switched off.
    void SetAllowSwitchOff(bool value) { allowSwitchOff = value; }

    bool AnyTogglesOn() const;

private:
    friend class Toggle;

    Ref<Toggle> current;
    bool allowSwitchOff = false;
};

// A control that each click switches on or off.
class Toggle : public Selectable {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void SetGroup(ToggleGroup* value);

    void OnPointerClick(const PointerEvent& event) override;

    Event<bool> onValueChanged;

protected:
    void OnEnable() override;

private:
    // Active while the toggle is on; may be null.
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
    bool isOn = false;
};
