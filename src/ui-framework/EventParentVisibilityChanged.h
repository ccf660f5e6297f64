#pragma once

#include "engine/scene/Component.h"
#include "ui-framework/VisibilityEvents.h"

class Animator;

namespace Orrelin::UI::Events {

// Plays its object's animator when the UIObject above it is shown or hidden. The animator needs a bool "Visible" and
// a layer with the states "Visible" and "Invisible"; it stands still until it is first used.
class EventParentVisibilityChanged : public Component, public IObjectVisible, public IObjectInvisible {
public:
    void OnVisible(bool immediate) override { Drive(true, immediate); }
    void OnInvisible(bool immediate) override { Drive(false, immediate); }
    bool IsVisibleComplete() const override { return IsComplete(true); }
    bool IsInvisibleComplete() const override { return IsComplete(false); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { driven = false; }

    bool FindLayer();
    void Drive(bool visible, bool immediate);
    bool IsComplete(bool visible) const;

    Ref<Animator> animator;
    int visibilityLayer = -1;
    bool driven = false;
    bool shown = false;
};

} // namespace Orrelin::UI::Events
