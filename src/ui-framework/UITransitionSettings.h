#pragma once

#include "engine/content/DataAsset.h"
#include "engine/scene/Component.h"

namespace Orrelin::UI {

class UIObject;

// The visibility children below an object, found once and kept until the hierarchy there changes or the object is
// switched off; those on the object itself are asked for each time.
class KeptVisibilityChildren {
public:
    // `ignored` is a child of the object that holds none.
    std::vector<Ref<Component>> Of(const UIObject& object, bool visible, const Transform* ignored);
    void Forget() { isFound = false; }

private:
    bool isFound = false;
    // The object's children as they were, each with its hierarchy's version.
    std::vector<std::pair<const Transform*, std::uint64_t>> found;
    std::vector<Ref<Component>> visible;
    std::vector<Ref<Component>> invisible;
};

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
