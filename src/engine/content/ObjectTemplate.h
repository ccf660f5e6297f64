#pragma once

#include "engine/content/ContentNode.h"
#include "engine/scene/Transform.h"

// An authored object that can be made any number of times. Instances are injected by their parent's scene.
class ObjectTemplate {
public:
    explicit ObjectTemplate(ContentNode blueprint) : blueprint(std::move(blueprint)) {}

    const ContentNode& Blueprint() const { return blueprint; }

    SceneObject& Instantiate(Transform& parent) const;
    SceneObject& InstantiateInactive(Transform& parent) const;

private:
    ContentNode blueprint;
};

// A field that names a template with a T on its top object.
template <class T>
class Template {
public:
    Template() = default;
    explicit Template(const ObjectTemplate* source) : source(source) {}

    explicit operator bool() const { return source != nullptr; }

    T& Instantiate(Transform& parent) const { return *Source().Instantiate(parent).template GetComponent<T>(); }
    T& InstantiateInactive(Transform& parent) const {
        return *Source().InstantiateInactive(parent).template GetComponent<T>();
    }

private:
    const ObjectTemplate& Source() const {
        if (source == nullptr) {
            ThrowBadRef(typeid(ObjectTemplate*), false);
        }
        return *source;
    }

    const ObjectTemplate* source = nullptr;
};
