#pragma once

#include "engine/core/Ref.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class Component;
class RectTransform;
class Scene;
class Transform;
struct ContentNode;

// A set of layers, one bit each.
struct LayerMask {
    std::uint32_t bits = ~0U;

    bool Contains(int layer) const { return (bits >> static_cast<unsigned>(layer) & 1U) != 0; }
};

// A named node of a scene: a transform and the components that give it behaviour.
class SceneObject : public Tracked {
public:
    enum class Kind { Spatial, Interface };

    // Makes an empty, active object. An Interface object has a RectTransform.
    static SceneObject& Create(std::string name, Transform& parent, Kind kind = Kind::Spatial);

    SceneObject(std::string name, Kind kind);
    ~SceneObject();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    // The names from the top of the scene down to this object, joined by slashes.
    std::string Path() const;

    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    Scene& GetScene() const;
    Transform& GetTransform() const { return *transform; }
    RectTransform& GetRectTransform() const;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    // Destroys the object and its descendants at the end of the frame.
    void Destroy();

    // True only while the object's OnDisable and OnDestroy hooks run for the last time.
    bool IsDying() const { return dying; }

    // A new object made from what was authored for this one; changes made since are not copied.
    SceneObject& Clone(Transform& parent) const;

    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    template <class T>
    T& AddComponent() {
        auto component = std::make_unique<T>();
        T& added = *component;
        Wake(Attach(std::move(component)));
        return added;
    }

    // T may be an interface.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    // The nearest T on this object or above it, active or not.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* object = this; object != nullptr; object = object->Parent()) {
            if (T* match = object->GetComponent<T>()) {
                return match;
            }
        }
        return nullptr;
    }

    // Every T on this object and below it, parents first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> matches;
        for (Component* component : CollectComponents(includeInactive)) {
            if (T* match = dynamic_cast<T*>(component)) {
                matches.push_back(match);
            }
        }
        return matches;
    }

    // Null at the top of a scene.
    SceneObject* Parent() const;

private:
    friend class ObjectBuilder;
    friend class Scene;
    friend class SceneManager;
    friend class Transform;

    Component& Attach(std::unique_ptr<Component> component);
    void Wake(Component& component) const;
    std::vector<Component*> CollectComponents(bool includeInactive) const;
    void CollectSubtree(std::vector<SceneObject*>& objects);

    void RefreshActive();
    void PropagateActive(bool parentActive, std::vector<Ref<Component>>& affected);

    // Runs the last hooks of these components, then ends their flows and subscriptions.
    static void Retire(std::span<Component* const> doomed);
    void Remove(Component& component);

    std::string name;
    std::string tag;
    std::vector<std::unique_ptr<Component>> components;
    Transform* transform = nullptr;
    Scene* rootOf = nullptr;
    const ContentNode* blueprint = nullptr;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool dying = false;
};
