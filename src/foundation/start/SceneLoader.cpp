/*
 * Loads and unloads scenes by name as coroutines, and remembers the latest name requested for each
 * so that callers can poll whether the work is done.
 */
#include "foundation/start/SceneLoader.h"

#include "engine/preferences/Preferences.h"
#include "engine/scene/SceneManager.h"

namespace Utility {
namespace {

struct Requests : Owner {
    std::string _activeScene;
    std::string _previousScene;
};

bool IsLoaded(std::string_view sceneName) {
    return SceneManager::Get().Find(sceneName) != nullptr;
}

// Loads before unloading, so the old scene stays until the new one is there. The names are taken
// by value because the coroutine can outlive its caller's strings.
Task<> LoadThenUnload(std::string next, std::string previous) {
    co_await SceneLoader::LoadScene(std::move(next));
    co_await SceneLoader::UnloadScene(std::move(previous));
}

} // namespace

Task<> SceneLoader::LoadScene(std::string sceneName) {
    if (IsLoaded(sceneName)) {
        co_return;
    }
    Log::Info("Loading {}", sceneName);
    // Recorded before the wait, so polling reports unfinished while the load is running. A scene
    // that is already loaded returns earlier and leaves the recorded name as it was.
    Engine::Service<Requests>()._activeScene = sceneName;
    co_await SceneManager::Get().Load(sceneName);
    Engine::Service<Preferences>().Checkpoint();
    Log::Info("{} loaded", sceneName);
}

Task<> SceneLoader::UnloadScene(std::string sceneName) {
    if (!IsLoaded(sceneName)) {
        co_return;
    }
    Log::Info("Unloading {}", sceneName);
    Engine::Service<Requests>()._previousScene = sceneName;
    co_await SceneManager::Get().Unload(sceneName);
    Log::Info("{} unloaded", sceneName);
}

void SceneLoader::ChangeScene(std::string next, std::string previous) {
    // The service owns the running task, so it is not tied to an object in the scene being
    // unloaded.
    Engine::Service<Requests>().Start(LoadThenUnload(std::move(next), std::move(previous)));
}

bool SceneLoader::HasActiveSceneFinishedLoading() {
    return IsLoaded(Engine::Service<Requests>()._activeScene);
}

bool SceneLoader::HasPreviousSceneFinishedUnloading() {
    return !IsLoaded(Engine::Service<Requests>()._previousScene);
}

} // namespace Utility
