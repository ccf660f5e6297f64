/*
 * Builds, switches and tears down the objects of a scene tree. An object owns its components, the
 * first being its transform, and the links between objects live in the transforms. A change of
 * activity first settles the flags of the subtree and gathers the components concerned, and only
 * then calls Sync on them. Teardown marks components as dying and syncs them, then runs OnDestroy,
 * then Retire.
 */
#include "engine/scene/SceneObject.h"

#include "engine/content/ObjectBuilder.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"

#include <deque>
#include <stdexcept>

namespace {

// The lists of components that a switch on or off reaches, kept so that pooled objects switch without allocating: one
// for each depth of hooks that switch further objects. A deque, so that a deeper list leaves the others in place.
std::deque<std::vector<Ref<Component>>> switchLists;
// How many RefreshActive calls are on the stack now, which is also the index of the list the next
// one takes.
std::size_t switchDepth = 0;

} // namespace

SceneObject& SceneObject::Create(std::string name, Transform& parent, Kind kind) {
    SceneObject& object = SceneManager::Get().NewObject(std::move(name), kind, &parent);
    // The flag activeInHierarchy starts as false; under an active parent this turns it on and
    // syncs what is attached.
    object.RefreshActive();
    return object;
}

SceneObject::SceneObject(std::string name, Kind kind) : name(std::move(name)) {
    std::unique_ptr<Transform> own =
        kind == Kind::Interface ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    transform = own.get();
    // Attached but not woken: the object has neither a parent nor rootOf yet, so GetScene could
    // not lead to a container.
    Attach(std::move(own));
}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    // Stops below the hidden root, for which Parent() gives null: "Title" below a top object
    // "Panel" gives "Panel/Title".
    return Parent() != nullptr ? Parent()->Path() + "/" + name : name;
}

Scene& SceneObject::GetScene() const {
    // Climbs the raw parent links until an object has rootOf set, so the object must already hang
    // in a scene.
    return rootOf != nullptr ? *rootOf : transform->parent->Object().GetScene();
}

RectTransform& SceneObject::GetRectTransform() const {
    RectTransform* rect = transform->AsRect();
    if (rect == nullptr) {
        throw std::logic_error(Path() + " has no rect");
    }
    return *rect;
}

SceneObject* SceneObject::Parent() const {
    const Transform* parent = transform->Parent();
    return parent != nullptr ? &parent->Object() : nullptr;
}

void SceneObject::SetActive(bool value) {
    if (activeSelf != value) {
        activeSelf = value;
        // Under an inactive parent this switches nothing, as activeInHierarchy stays false, but
        // the parent is still notified of the new activeSelf.
        RefreshActive();
        transform->NotifyParent();
    }
}

void SceneObject::Destroy() {
    SceneManager::Get().DestroyLater(*this);
}

SceneObject& SceneObject::Clone(Transform& parent) const {
    if (blueprint == nullptr) {
        throw std::logic_error(Path() + " was not authored, so it cannot be cloned");
    }
    return ObjectBuilder::Instantiate(*blueprint, parent, {.seesWholeScene = true});
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    component->dying = dying; // Added by a last hook, it would wake and never be put to rest.
    return *components.emplace_back(std::move(component));
}

void SceneObject::Wake(Component& component) const {
    component.Construct(GetScene().GetContainer());
    component.Sync();
}

std::vector<Component*> SceneObject::CollectComponents(bool includeInactive) const {
    std::vector<SceneObject*> objects;
    // The way through the transform yields this object as non-const, which CollectSubtree needs
    // and this const method lacks.
    transform->Object().CollectSubtree(objects);
    std::vector<Component*> found;
    for (const SceneObject* object : objects) {
        if (includeInactive || object->activeInHierarchy) {
            for (const auto& component : object->components) {
                found.push_back(component.get());
            }
        }
    }
    return found;
}

void SceneObject::CollectSubtree(std::vector<SceneObject*>& objects) {
    objects.push_back(this);
    for (const Transform* child : transform->Children()) {
        child->Object().CollectSubtree(objects);
    }
}

void SceneObject::RefreshActive() {
    if (switchLists.size() <= switchDepth) {
        switchLists.resize(switchDepth + 1);
    }
    // Gives the list back on every way out, exceptions included. Clearing keeps the vector's
    // capacity for the next switch at this depth.
    struct Depth {
        explicit Depth(std::vector<Ref<Component>>& list) : list(list) { ++switchDepth; }
        ~Depth() {
            list.clear();
            --switchDepth;
        }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
        std::vector<Ref<Component>>& list;
    };
    const Depth depth(switchLists[switchDepth]);
    std::vector<Ref<Component>>& affected = depth.list;
    // Hooks may rearrange the very objects being switched, so all flags are settled before any hook runs.
    const bool wasActive = activeInHierarchy;
    // An object without a parent counts as having an active one, so only its own switch decides.
    PropagateActive(transform->parent == nullptr || transform->parent->Object().activeInHierarchy, affected);
    // If this object's own flag did not change, the walk ended at once and nothing below changed
    // either.
    if (activeInHierarchy != wasActive) {
        transform->MarkHierarchyChanged();
    }
    for (const Ref<Component>& component : affected) {
        // A hook that ran earlier in this loop may have destroyed this component.
        if (component) {
            component->Sync();
        }
    }
}

void SceneObject::PropagateActive(bool parentActive, std::vector<Ref<Component>>& affected) {
    // A flag depends only on the object's own switch and its parent's flag, so where it stays the
    // same the whole subtree can be skipped. For example, when a parent goes off, a child with
    // activeSelf false was already inactive and ends the walk there, while its active sibling
    // flips and passes false on to its own children.
    if (activeInHierarchy == (parentActive && activeSelf)) {
        return;
    }
    activeInHierarchy = !activeInHierarchy;
    for (const auto& component : components) {
        if (component.get() != transform) {
            affected.emplace_back(component.get());
        }
    }
    for (const Transform* child : transform->Children()) {
        child->Object().PropagateActive(activeInHierarchy, affected);
    }
}

// Three separate passes, so that all the components are marked and synced before the first
// OnDestroy, and each OnDestroy has run before the first Retire.
void SceneObject::Retire(std::span<Component* const> doomed) {
    for (Component* component : doomed) {
        component->dying = true;
        component->Sync();
    }
    for (Component* component : doomed) {
        // Cleared before the call, so OnDestroy runs at most once, and not at all for a component
        // that was never created.
        if (std::exchange(component->created, false)) {
            Log::Guard([component] { component->OnDestroy(); });
        }
    }
    for (Component* component : doomed) {
        component->Retire();
    }
}

void SceneObject::Remove(Component& component) {
    // Must come before the erasure, which frees the component; the caller's reference dangles
    // afterwards.
    Retire(std::array{&component});
    std::erase_if(components, [&component](const auto& owned) { return owned.get() == &component; });
}
