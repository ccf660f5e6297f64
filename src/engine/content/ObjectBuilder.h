#pragma once

#include "engine/content/ContentNode.h"
#include "engine/scene/Transform.h"

#include <span>

// Makes scene objects from blueprints, in steps, so that a scene can run its installers in between.
class ObjectBuilder {
public:
    struct Options {
        bool seesWholeScene = false; // Otherwise references stay inside the object being made.
        bool inactive = false;
    };

    // All the steps for one object, ending with its hooks.
    static SceneObject& Instantiate(const ContentNode& blueprint, Transform& parent, Options options);

    ObjectBuilder(Transform& parent, Options options) : parent(parent), options(options) {}

    // Creates the objects, dormant, and sets their fields. Throws, leaving nothing behind, if the content is faulty.
    void Build(std::span<const ContentNode> blueprints);
    void Inject() const;
    void Validate() const;

private:
    struct Pending {
        Component* component;
        const ContentNode* fields;
    };

    SceneObject& Create(const ContentNode& blueprint, Transform& under);
    void ReadFields(const Pending& pending, Transform& scope) const;

    Transform& parent;
    Options options;
    std::vector<SceneObject*> tops;
    std::vector<Pending> components;
};
