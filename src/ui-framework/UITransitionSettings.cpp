/*
 * Finds the components that take part in a transition and drives them. KeptVisibilityChildren
 * gathers them, those on the object itself first and then those below it, and keeps the result of
 * the walk until a child's version or the list of children differs. UITransitionSettings::Run
 * takes that list from the object and passes it to the routine for showing or hiding. Both the
 * plain and the delayed settings end in Drive, which begins the children and then waits for them.
 */
#include "ui-framework/UITransitionSettings.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui-framework/UIObject.h"
#include "ui-framework/VisibilityEvents.h"

#include <typeinfo>
#include <unordered_map>

namespace Orrelin::UI {

using Events::IObjectInvisible;
using Events::IObjectVisible;

namespace {

// What a component is to a transition depends on its type alone, and a page holds many components of few types, so
// each type is asked only once. Main thread only, as are transitions.
struct Kind {
    bool object = false;
    bool visible = false;
    bool invisible = false;
};

const Kind& KindOf(const Component& component) {
    // Keyed by the address of the type's description; a type that had two would merely be asked
    // twice. References into this map stay valid as it grows, which lets the walk below keep
    // pointers to its entries.
    static std::unordered_map<const std::type_info*, Kind> known;
    const std::type_info* type = &typeid(component);
    if (const auto found = known.find(type); found != known.end()) {
        return found->second;
    }
    return known
        .emplace(type, Kind{.object = dynamic_cast<const UIObject*>(&component) != nullptr,
                            .visible = dynamic_cast<const IObjectVisible*>(&component) != nullptr,
                            .invisible = dynamic_cast<const IObjectInvisible*>(&component) != nullptr})
        .first->second;
}

// Parents first, as the children are laid out. What lies below a nested UIObject is that object's to drive, so the
// walk does not go down there, nor into objects that are switched off.
void CollectOwn(const Transform& parent, const Transform* ignored, std::vector<Ref<Component>>& visible,
                std::vector<Ref<Component>>& invisible) {
    // Shared by the whole walk: each level is done with it before it goes down.
    static std::vector<std::pair<Component*, const Kind*>> kinds;
    for (const Transform* child : parent.Children()) {
        const SceneObject& below = child->Object();
        // `ignored` is met only among the object's direct children, so deeper levels are given
        // null.
        if (child == ignored || !below.ActiveInHierarchy()) {
            continue;
        }
        kinds.clear();
        // The components are looked through before any is taken, since a UIObject may come after
        // others on the same object, and then none of them belongs to this walk.
        bool nested = false;
        for (const auto& component : below.Components()) {
            const Kind& kind = KindOf(*component);
            nested = nested || kind.object;
            kinds.emplace_back(component.get(), &kind);
        }
        if (nested) {
            continue;
        }
        for (const auto& [component, kind] : kinds) {
            if (kind->visible) {
                visible.emplace_back(component);
            }
            if (kind->invisible) {
                invisible.emplace_back(component);
            }
        }
        CollectOwn(*child, nullptr, visible, invisible);
    }
}

bool IsPresent(const Ref<Component>& child) {
    return child && child->Object().ActiveInHierarchy();
}

void Begin(Component& child, bool visible, bool immediate) {
    if (visible) {
        // The cast to a reference throws if the child lacks the interface, so a list made for
        // showing must not be used for hiding.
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
        // The wait comes before each child but the first and is spent even if that child has gone:
        // three children at 0.1 begin at 0, 0.1 and 0.2. An immediate run skips it.
        if (i > 0 && !immediate && delay > 0) {
            co_await Delay(delay);
        }
        // Presence is checked at each turn, as a child may be destroyed or switched off during a
        // wait. In reverse, three children are taken as 2, 1, 0.
        if (const Ref<Component>& child = children[reverse ? children.size() - 1 - i : i]; IsPresent(child)) {
            Begin(*child, visible, immediate);
        }
    }
    // Waiting in turn still ends with the slowest child, as the others go on meanwhile; those
    // already complete cost no frame.
    for (const Ref<Component>& child : children) {
        while (IsPresent(child) && !IsComplete(*child, visible)) {
            co_await NextFrame();
        }
    }
}

} // namespace

std::vector<Ref<Component>> KeptVisibilityChildren::Of(const UIObject& object, bool visible, const Transform* ignored) {
    std::vector<Ref<Component>> children;
    const SceneObject& own = object.Object();
    // Of several UIObjects on one object, only the one that GetComponent finds drives the
    // children, so that none is begun twice.
    if (!own.ActiveInHierarchy() || own.GetComponent<UIObject>() != &object) {
        return children;
    }
    for (const auto& component : own.Components()) {
        if (visible ? KindOf(*component).visible : KindOf(*component).invisible) {
            children.emplace_back(component.get());
        }
    }
    // Whatever changes below a child changes its version; a child that comes, goes or moves changes the list.
    const auto below = object.GetTransform().Children();
    // Compares position by position. With A and B kept, A alone fails at the final count, and A,
    // C, B fails at C. The size is tested first so that an added last child does not read past the
    // end. Kept pointers are only compared, never followed.
    const auto isAsFound = [&] {
        std::size_t i = 0;
        for (const Transform* child : below) {
            if (child != ignored) {
                if (i == found.size() || found[i].first != child || found[i].second != child->HierarchyVersion()) {
                    return false;
                }
                ++i;
            }
        }
        return i == found.size();
    };
    if (!isFound || !isAsFound()) {
        found.clear();
        for (const Transform* child : below) {
            if (child != ignored) {
                found.emplace_back(child, child->HierarchyVersion());
            }
        }
        // One walk fills both lists, so hiding after showing needs no second one if nothing below
        // has changed. `this->` is needed because the parameter `visible` hides the member.
        this->visible.clear();
        this->invisible.clear();
        CollectOwn(object.GetTransform(), ignored, this->visible, this->invisible);
        isFound = true;
    }
    const std::vector<Ref<Component>>& kept = visible ? this->visible : this->invisible;
    children.insert(children.end(), kept.begin(), kept.end());
    return children;
}

Routine UITransitionSettings::Run(const UIObject& object, bool visible, bool immediate) const {
    // This is no coroutine, so the children are gathered at the call and not when the returned
    // routine first runs.
    Children children = object.VisibilityChildren(visible);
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
    // The delay is the time between two starts, not the length of the whole transition.
    return Drive(std::move(children), true, immediate, delayVisibleItems, reverseVisibleItems);
}

Routine UITransitionSettingsDelayed::DoRunInvisible(Children children, bool immediate) const {
    return Drive(std::move(children), false, immediate, delayInvisibleItems, reverseInvisibleItems);
}

} // namespace Orrelin::UI
