#pragma once

#include "engine/content/DataAsset.h"
#include "engine/scene/Component.h"

namespace Orrelin::UI {

class UIObject;

// Drives the visibility children of an object: starts them all at once, and waits for them. A child that is
// deactivated or destroyed on the way counts as finished.
class UITransitionSettings : public DataAsset {
public:
    // Nothing to run if the object has no visibility children.
    Routine Run(const UIObject& object, bool visible, bool immediate) const;

protected:
    using Children = std::vector<Ref<Component>>;

    virtual Routine DoRunVisible(Children children, bool immediate) const;
    virtual Routine DoRunInvisible(Children children, bool immediate) const;
};

// Starts the children one after another.
class UITransitionSettingsDelayed : public UITransitionSettings {
public:
    void Describe(Fields& fields) override;

private:
    Routine DoRunVisible(Children children, bool immediate) const override;
    Routine DoRunInvisible(Children children, bool immediate) const override;

    float delayVisibleItems = 0.1F;
    bool reverseVisibleItems = false;
    float delayInvisibleItems = 0.1F;
    bool reverseInvisibleItems = true;
};

} // namespace Orrelin::UI
