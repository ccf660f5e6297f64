/*
 * Holds an on/off state, mirrors it in an optional graphic and lets a group switch its earlier
 * toggle off. Clicks go through SetIsOn, which raises onValueChanged after the new state is
 * stored; enabling and regrouping reapply the state without raising this toggle's own event.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/content/Fields.h"

void ToggleGroup::Describe(Fields& fields) {
    fields.Optional("allowSwitchOff", allowSwitchOff);
}

bool ToggleGroup::AnyTogglesOn() const {
    // `current` may still name a toggle that has been switched off, so its state is checked too.
    return current && current->IsOn();
}

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Optional("isOn", isOn);
    fields.Optional("graphic", graphic);
    fields.Optional("group", group);
}

void Toggle::SetIsOn(bool value) {
    const bool mustStayOn = group && group->current == this && !group->allowSwitchOff;
    if (value != isOn && (value || !mustStayOn)) {
        SetIsOnWithoutNotify(value);
        onValueChanged.Raise(value);
    }
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    if (graphic) {
        graphic->Object().SetActive(isOn);
    }
    if (isOn && group) {
        // The group takes the new toggle before the old one is switched off; otherwise mustStayOn
        // would hold for the old one and its SetIsOn(false) would be refused.
        if (const Ref<Toggle> previous = std::exchange(group->current, this); previous && previous != this) {
            previous->SetIsOn(false);
        }
    }
}

void Toggle::SetGroup(ToggleGroup* value) {
    group = value;
    SetIsOnWithoutNotify(isOn);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable()) {
        SetIsOn(!isOn);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetIsOnWithoutNotify(isOn);
}
