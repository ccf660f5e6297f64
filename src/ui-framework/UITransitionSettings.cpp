#include "ui-framework/UITransitionSettings.h"

#include "engine/content/Fields.h"
#include "ui-framework/ComponentExtension.h"
#include "ui-framework/UIObject.h"
#include "ui-framework/VisibilityEvents.h"

namespace Orrelin::UI {

using Events::IObjectInvisible;
using Events::IObjectVisible;

namespace {

// Those below a nested UIObject are that object's to drive.
template <class T>
std::vector<Ref<Component>> GetComponents(const UIObject& object) {
    std::vector<Ref<Component>> children;
    for (Component* component : object.Object().GetComponentsInChildren<Component>()) {
        if (dynamic_cast<T*>(component) != nullptr &&
            ComponentExtension::GetComponentInParent<UIObject>(*component) == &object) {
            children.emplace_back(component);
        }
    }
    return children;
}

bool IsPresent(const Ref<Component>& child) {
    return child && child->Object().ActiveInHierarchy();
}

void Begin(Component& child, bool visible, bool immediate) {
    if (visible) {
        dynamic_cast<IObjectVisible&>(child).OnVisible(immediate);
    } else {
        dynamic_cast<IObjectInvisible&>(child).OnInvisible(immediate);
    }
}

bool IsComplete(const Component& child, bool visible) {
    return visible ? dynamic_cast<const IObjectVisible&>(child).IsVisibleComplete()
                   : dynamic_cast<const IObjectInvisible&>(child).IsInvisibleComplete();
}

Routine Drive(std::vector<Ref<Component>> children, bool visible, bool immediate, float delay = 0,
              bool reverse = false) {
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (i > 0 && !immediate && delay > 0) {
            co_await Delay(delay);
        }
        if (const Ref<Component>& child = children[reverse ? children.size() - 1 - i : i]; IsPresent(child)) {
            Begin(*child, visible, immediate);
        }
    }
    for (const Ref<Component>& child : children) {
        while (IsPresent(child) && !IsComplete(*child, visible)) {
            co_await NextFrame();
        }
    }
}

} // namespace

Routine UITransitionSettings::Run(const UIObject& object, bool visible, bool immediate) const {
    Children children = visible ? GetComponents<IObjectVisible>(object) : GetComponents<IObjectInvisible>(object);
    if (children.empty()) {
        return {};
    }
    return visible ? DoRunVisible(std::move(children), immediate) : DoRunInvisible(std::move(children), immediate);
}

Routine UITransitionSettings::DoRunVisible(Children children, bool immediate) const {
    return Drive(std::move(children), true, immediate);
}

Routine UITransitionSettings::DoRunInvisible(Children children, bool immediate) const {
    return Drive(std::move(children), false, immediate);
}

void UITransitionSettingsDelayed::Describe(Fields& fields) {
    fields.Optional("delayVisibleItems", delayVisibleItems);
    fields.Optional("reverseVisibleItems", reverseVisibleItems);
    fields.Optional("delayInvisibleItems", delayInvisibleItems);
    fields.Optional("reverseInvisibleItems", reverseInvisibleItems);
}

Routine UITransitionSettingsDelayed::DoRunVisible(Children children, bool immediate) const {
    return Drive(std::move(children), true, immediate, delayVisibleItems, reverseVisibleItems);
}

Routine UITransitionSettingsDelayed::DoRunInvisible(Children children, bool immediate) const {
    return Drive(std::move(children), false, immediate, delayInvisibleItems, reverseInvisibleItems);
}

} // namespace Orrelin::UI
