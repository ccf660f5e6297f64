#include "engine/scene/Component.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Updater.h"

Component::~Component() {
    StopAll(routines);
    if (auto* updater = Engine::Find<Updater>()) {
        updater->Remove(*this);
    }
}

void Component::SetEnabled(bool value) {
    if (enabled == value) {
        // Everything else that Sync() follows brings the component in line as it changes. Only one on an active object
        // that has not been created yet still has a hook to run.
        if (created || !object->ActiveInHierarchy()) {
            return;
        }
    } else {
        GetTransform().MarkHierarchyChanged();
    }
    enabled = value;
    Sync();
}

TaskHandle Component::StartRoutine(Routine routine) {
    return object->ActiveInHierarchy() ? Adopt(Release(routine), routines) : TaskHandle();
}

void Component::Destroy() {
    SceneManager::Get().DestroyLater(*this);
}

void Component::Sync() {
    const auto objectIsActive = [this] { return object->ActiveInHierarchy() && !dying; };

    if (!objectIsActive()) {
        StopAll(routines);
    } else if (!created) {
        created = true;
        Log::Guard([this] { OnCreate(); });
    }

    if (const bool shouldLive = enabled && created && objectIsActive(); shouldLive != live) {
        live = shouldLive;
        GetTransform().MarkHierarchyChanged();
        auto& updater = Engine::Service<Updater>();
        if (live) {
            updater.Add(*this);
            Log::Guard([this] { OnEnable(); });
        } else {
            updater.Remove(*this);
            Log::Guard([this] { OnDisable(); });
        }
    }
}
