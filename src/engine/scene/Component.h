#pragma once

#include "engine/async/Owner.h"
#include "engine/core/Log.h"
#include "engine/core/PassList.h"
#include "engine/scene/SceneObject.h"

class Container;
class Drawable;
class Fields;
class RectTransform;
class Validation;

// One behaviour of a scene object. Its hooks run in this order: Describe, Construct, then, once the object is active,
// OnCreate and OnEnable; OnFirstFrame before the first update; OnDisable, and OnDestroy if OnCreate has run.
class Component : public Owner {
public:
    ~Component() override;

    SceneObject& Object() const { return *object; }
    Transform& GetTransform() const { return object->GetTransform(); }

    // Throws if the object is not part of an interface.
    RectTransform& GetRectTransform() const { return object->GetRectTransform(); }

    template <class T>
    T* GetComponent() const {
        return object->GetComponent<T>();
    }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return live; }

    // As Start(), but the routine also stops when the object is deactivated, and never begins on an inactive one.
    TaskHandle StartRoutine(Routine routine);

    // Removes this component alone, at the end of the frame.
    void Destroy();

    // Lists the authored fields.
    virtual void Describe(Fields& /*fields*/) {}

    // Takes collaborators from the container of the scene.
    virtual void Construct(Container& /*container*/) {}

    // Checks authored values. Runs in the content check only, where no other hook does.
    virtual void OnValidate(Validation& /*validation*/) {}

    // This, if it is drawn: cheaper than a cast for what walks the hierarchy every frame.
    virtual Drawable* AsDrawable() { return nullptr; }

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // The object's rect changed size or pivot.
    virtual void OnRectChanged() {}

    // A direct child was added, removed, reordered, resized, activated or deactivated.
    virtual void OnChildrenChanged() {}

private:
    friend class SceneObject;
    friend class Transform;
    friend class RectTransform;
    friend class Updater;

    // These two are private so that no override calls them: reaching one is how the frame loop learns that a
    // component has nothing to do every frame.
    virtual void OnUpdate() { updates.wanted = false; }
    virtual void OnLateUpdate() { lateUpdates.wanted = false; }

    // Runs whichever hooks bring the component in line with its object.
    void Sync();

    // The component's place in one of the frame loop's lists.
    struct Listing : ListPlace {
        bool wanted = true;
    };

    SceneObject* object = nullptr;
    Listing updates;
    Listing lateUpdates;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool hadFirstFrame = false;
    bool dying = false;
    std::vector<TaskHandle> routines;
};
