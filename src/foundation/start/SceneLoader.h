#pragma once

#include "engine/async/Task.h"

#include <string>

namespace Utility {

// Changes scenes. The scene that is left goes only once the next has loaded, so the screen is never empty.
// A request for a scene that is already on its way in, or out, joins the first.
class SceneLoader {
public:
    static Task<> LoadScene(std::string sceneName);
    static Task<> UnloadScene(std::string sceneName);

    // Loads one scene and then unloads another, in a flow that outlives both. If the load fails, the old scene stays.
    static void ChangeScene(std::string next, std::string previous);

    static void GoToWorld() { ChangeScene("World", "Meta"); }
    static void GoToMeta() { ChangeScene("Meta", "World"); }

    // Both ask after the latest request that had something to do.
    static bool HasActiveSceneFinishedLoading();
    static bool HasPreviousSceneFinishedUnloading();
};

} // namespace Utility
