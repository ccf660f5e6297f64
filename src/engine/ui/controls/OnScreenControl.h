#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

// An interface element that stands in for a physical control: what it sends is read through Input::ControlValue().
class OnScreenControl : public Component {
public:
    virtual const std::string& ControlPath() const = 0;

protected:
    void SendValueToControl(Vec2 value) const { Input::SetControlValue(ControlPath(), value); }
    void OnDisable() override { SendValueToControl({}); }
};
