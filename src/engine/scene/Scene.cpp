/*
 * Ties a scene to a hidden root object, whose whole branch is destroyed in the destructor, while
 * the container still exists.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneManager.h"

// The root is named from the member, because the parameter has been moved from by then.
Scene::Scene(std::string name, Container* parentContainer)
    : name(std::move(name)),
      root(SceneManager::Get().NewObject(this->name, SceneObject::Kind::Spatial, nullptr)),
      container(root.GetTransform(), parentContainer) {
    root.rootOf = this;
}

Scene::~Scene() {
    SceneManager::Get().DestroyNow(root);
}

void Scene::Activate() {
    root.RefreshActive();
}
