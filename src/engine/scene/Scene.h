#pragma once

#include "engine/di/Container.h"
#include "engine/scene/Transform.h"

#include <string>

// A loaded scene: its objects, and the container that serves them. The objects end first.
class Scene : public Tracked {
public:
    Scene(std::string name, Container* parentContainer);
    ~Scene();

    const std::string& Name() const { return name; }
    Container& GetContainer() { return container; }

    // The hidden parent of the top-level objects.
    Transform& Root() const { return root.GetTransform(); }

    // Objects stay dormant until this is called.
    void Activate();

private:
    std::string name;
    SceneObject& root;
    Container container;
};
