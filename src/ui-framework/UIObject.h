#pragma once

#include "engine/scene/Component.h"
#include "ui-framework/UITransition.h"
#include "ui-framework/UITransitionSettings.h"

class Graphic;

namespace Orrelin::UI {

// A piece of interface that is shown and hidden, with a transition between the two during which it takes no input.
// An override of a hook or of SetVisibility calls this class's too.
class UIObject : public Component {
public:
    // What being hidden switches off.
    enum class EDisableMode : std::uint8_t { EngineObject, Canvas, None };

    UIObject();

    void Describe(Fields& fields) override;

    virtual bool IsVisible() const;
    virtual void SetVisibility(bool visible, bool immediate);

    bool AlwaysVisible() const { return _alwaysVisible; }

    // What its transitions drive besides its own hooks, in order; none while it is inactive.
    std::vector<Ref<Component>> VisibilityChildren(bool visible) const;
    void SetBlockInput(bool block);

    // A transition with nothing to wait for ends before its beginning is announced.
    Event<bool> onVisibilityChangeBegan;
    Event<bool> onVisiblityChangeEnded;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnChildrenChanged() override { RaiseBlocker(); }
    // What was switched on below it meanwhile is not seen in the hierarchy's version.
    void OnDisable() override { visibilityChildren.Forget(); }
    virtual void OnTransitionCompleted(bool visible);

    bool visibleOnStart = false;
    EDisableMode disableMode = EDisableMode::EngineObject;
    bool disableInputOnTransition = true;

private:
    void SwitchOn(bool on);
    void RaiseBlocker() const;

    bool _alwaysVisible = false;
    const UITransitionSettings* settingsVisible = nullptr;
    const UITransitionSettings* settingsInvisible = nullptr;
    UITransition transition;
    mutable KeptVisibilityChildren visibilityChildren;
    Ref<Graphic> imageTransitionInput;
    bool blocksInput = false;
    bool initVisibilityChanged = false;
    bool isNoneVisible = false;
};

} // namespace Orrelin::UI
