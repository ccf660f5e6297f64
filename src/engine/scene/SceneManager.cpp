/*
 * Owns every scene object and turns requests into work at fixed points of the frame. Load and
 * Unload queue a request and wait for it; the SceneLoads phase builds the queued scenes, and the
 * Destruction phase removes doomed components and objects before it unloads scenes. Objects of all
 * scenes live in one map and leave it through DestroyNow, which a scene's destructor calls on its
 * root. At shutdown the loaded scenes go first, newest to oldest, and the persistent one last.
 */
#include "engine/scene/SceneManager.h"

#include "engine/content/Content.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/di/Installer.h"
#include "engine/scene/Updater.h"

#include <algorithm>

namespace {

// All installers add their bindings before the container is built, so Build sees the complete set.
void Install(std::span<Installer* const> installers, Container& container) {
    for (Installer* installer : installers) {
        installer->InstallBindings(container);
    }
    container.Build();
}

} // namespace

SceneManager::SceneManager() {
    // Made now, because a service that first appears during its own phase misses that frame.
    Engine::Service<Updater>();

    Listen(Engine::Phase(FramePhase::SceneLoads), &SceneManager::RunLoads);
    Listen(Engine::Phase(FramePhase::Destruction), &SceneManager::RunDestruction);
    Listen(Engine::Current().onShutdown, &SceneManager::UnloadAll);
}

Scene& SceneManager::Persistent() {
    // Made on first use and activated at once, as it has no content to build first.
    if (!persistent) {
        persistent = std::make_unique<Scene>("", nullptr);
        persistent->Activate();
    }
    return *persistent;
}

void SceneManager::StartProject() {
    const Content::Project project = Content::Get().LoadProject();
    Content::Get().ParseAhead();
    // Project bindings are in place before the first scene is asked for, since the container of
    // each loaded scene has this one as its parent.
    Install(project.installers, Persistent().GetContainer());
    Start(Load(project.firstScene));
}

Task<> SceneManager::Load(std::string name) {
    return Await(loads, std::move(name));
}

Task<> SceneManager::Unload(std::string name) {
    return Await(unloads, std::move(name));
}

void SceneManager::Prepare(const std::string& name) {
    if (Find(name) != nullptr) {
        return;
    }
    try {
        Content::Get().LoadScene(name);
    } catch (const std::exception&) {
        // The event is not raised and LoadFailure stays as it was; a later Load reads the scene
        // again and reports the error.
        return;
    }
    onScenePreparing.Raise(name);
}

Task<> SceneManager::Await(Requests& requests, std::string name) {
    const auto pending = std::ranges::find(requests, name, &Request::name);
    // Callers that wait for the same name share one request, and each holds it by shared pointer,
    // so it outlives its removal from the queue. A failure is rethrown to each of them.
    const auto request = pending != requests.end() ? *pending : requests.emplace_back(std::make_shared<Request>(name));
    co_await WaitUntil([request] { return request->done; });
    if (request->failure) {
        std::rethrow_exception(request->failure);
    }
}

Scene* SceneManager::Find(std::string_view name) const {
    const auto found = std::ranges::find(scenes, name, &Scene::Name);
    return found != scenes.end() ? found->get() : nullptr;
}

std::vector<Scene*> SceneManager::AllScenes() {
    std::vector<Scene*> all{&Persistent()};
    for (const auto& scene : scenes) {
        all.push_back(scene.get());
    }
    return all;
}

SceneObject* SceneManager::FindWithTag(std::string_view tag) {
    // The persistent scene is searched first, so its object wins over one with the same tag in a
    // loaded scene.
    for (const Scene* scene : AllScenes()) {
        for (const Transform* transform : scene->Root().Object().GetComponentsInChildren<Transform>()) {
            if (transform->Object().Tag() == tag) {
                return &transform->Object();
            }
        }
    }
    return nullptr;
}

SceneObject& SceneManager::NewObject(std::string name, SceneObject::Kind kind, Transform* parent) {
    auto owned = std::make_unique<SceneObject>(std::move(name), kind);
    SceneObject& object = *owned;
    // The map is keyed by the object's own address, which lets DestroyNow free an object from a
    // plain pointer.
    objects.emplace(&object, std::move(owned));
    if (parent != nullptr) {
        object.GetTransform().Link(*parent);
    }
    return object;
}

void SceneManager::DestroyNow(SceneObject& object) {
    // A last hook may still add objects to the doomed branch, so this repeats until it finds no more.
    std::vector<SceneObject*> branch;
    // A branch of three is collected with seen at 0, then again with seen at 3; if it still has
    // three the loop ends, and if a hook added a fourth it goes round once more. The dying flag
    // keeps a component from being retired twice.
    for (std::size_t seen = 0; branch.empty() || branch.size() > seen;) {
        seen = branch.size();
        branch.clear();
        object.CollectSubtree(branch);
        std::vector<Component*> components;
        for (SceneObject* member : branch) {
            if (!std::exchange(member->dying, true)) {
                for (const auto& component : member->Components()) {
                    components.push_back(component.get());
                }
            }
        }
        SceneObject::Retire(components);
    }
    // Memory is released only after the last hook has run, so hooks can still reach the other
    // objects of the branch.
    object.GetTransform().Unlink();
    for (SceneObject* member : branch) {
        objects.erase(member);
    }
}

void SceneManager::RunLoads() {
    // The count is taken up front, so a load requested while another runs waits for the next
    // frame's phase.
    for (std::size_t remaining = loads.size(); remaining > 0; --remaining) {
        const std::shared_ptr<Request> request = loads.front();
        try {
            // A scene that is already loaded completes its request without a second copy.
            if (Find(request->name) == nullptr) {
                LoadNow(request->name);
            }
        } catch (const std::exception& error) {
            request->failure = std::current_exception();
            loadFailure = fmt::format("The scene {} could not be loaded: {}", request->name, error.what());
        }
        request->done = true;
        // The request stays queued until it is done, so that a Load of the same name during the
        // work joins it. New requests go to the back, which leaves this one at the front.
        loads.erase(loads.begin());
    }
}

void SceneManager::LoadNow(const std::string& name) {
    const Content::SceneFile file = Content::Get().LoadScene(name);
    onSceneLoading.Raise(name);
    auto scene = std::make_unique<Scene>(name, &Persistent().GetContainer());

    ObjectBuilder builder(scene->Root(), {.seesWholeScene = true});
    builder.Build(file.objects);
    Install(file.installers, scene->GetContainer());
    builder.Inject();
    // The order matters: objects exist before the installers run, the container is built before
    // Inject, and the scene is in the list before Activate, so that the first hooks can find it by
    // name. If an earlier step throws, the local pointer destroys the half-made scene.
    scenes.emplace_back(std::move(scene))->Activate();
}

void SceneManager::RunDestruction() {
    // Each list is swapped for an empty one before it is walked, because hooks may doom more; the
    // outer loop repeats until both stay empty. A reference that has become null was destroyed
    // along with something else.
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) {
                component->Object().Remove(*component);
            }
        }
        for (const Ref<SceneObject>& object : std::exchange(doomedObjects, {})) {
            if (object) {
                DestroyNow(*object);
            }
        }
    }
    for (const auto& request : std::exchange(unloads, {})) {
        const auto found = std::ranges::find(scenes, request->name, &Scene::Name);
        if (found != scenes.end()) {
            // Taken out of the list before it is destroyed, so that Find no longer returns it
            // while its last hooks run.
            std::unique_ptr<Scene> scene = std::move(*found);
            scenes.erase(found);
            scene.reset();
            onSceneUnloaded.Raise(request->name);
        }
        // Unloading a scene that is not loaded also completes, without an error or an event.
        request->done = true;
    }
}

void SceneManager::UnloadAll() {
    while (!scenes.empty()) {
        const std::unique_ptr<Scene> last = std::move(scenes.back());
        scenes.pop_back();
    }
    // A last hook that asks for the persistent scene is given a new one.
    while (persistent) {
        persistent.reset();
    }
}
