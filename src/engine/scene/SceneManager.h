#pragma once

#include "engine/scene/Scene.h"

#include <memory>
#include <unordered_map>

// Loads and unloads scenes, and destroys objects at the end of the frame. Scenes are added beside one another.
// One nameless scene holds the project's container and the objects that outlive every other scene.
class SceneManager : public Owner {
public:
    SceneManager();

    static SceneManager& Get() { return Engine::Service<SceneManager>(); }

    Scene& Persistent();

    // Runs the project's installers, and asks for its first scene.
    void StartProject();

    // The scene appears at the start of the next frame. A request for a scene that is on its way joins the first.
    Task<> Load(std::string name);

    // The scene goes at the end of the frame.
    Task<> Unload(std::string name);

    // Gets a scene that is likely to come ready to load, for a moment when there is time: its content is read now,
    // and what it shows or plays is made ready on other threads. A scene that cannot be read is left to its load.
    void Prepare(const std::string& name);

    // Null unless the scene has finished loading.
    Scene* Find(std::string_view name) const;

    // Why the last load that failed did so; empty if none has.
    const std::string& LoadFailure() const { return loadFailure; }

    // The scene that was loaded last.
    Scene* ActiveScene() const { return scenes.empty() ? nullptr : scenes.back().get(); }

    // The persistent scene first, then the others in order of loading.
    std::vector<Scene*> AllScenes();

    // The first active object with this tag.
    SceneObject* FindWithTag(std::string_view tag);

    // Raised when a scene is prepared, before a scene's objects are made, and after they are gone.
    Event<const std::string&> onScenePreparing;
    Event<const std::string&> onSceneLoading;
    Event<const std::string&> onSceneUnloaded;

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class Scene;
    friend class SceneObject;

    struct Request {
        std::string name;
        bool done = false;
        std::exception_ptr failure;
    };
    using Requests = std::vector<std::shared_ptr<Request>>;

    static Task<> Await(Requests& requests, std::string name);

    SceneObject& NewObject(std::string name, SceneObject::Kind kind, Transform* parent);
    void DestroyLater(SceneObject& object) { doomedObjects.emplace_back(&object); }
    void DestroyLater(Component& component) { doomedComponents.emplace_back(&component); }
    void DestroyNow(SceneObject& object);

    void RunLoads();
    void LoadNow(const std::string& name);
    void RunDestruction();
    void UnloadAll();

    std::unordered_map<SceneObject*, std::unique_ptr<SceneObject>> objects;
    std::unique_ptr<Scene> persistent;
    std::vector<std::unique_ptr<Scene>> scenes;
    Requests loads;
    Requests unloads;
    std::string loadFailure;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};
