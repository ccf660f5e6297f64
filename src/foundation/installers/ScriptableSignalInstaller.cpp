/*
 * Binds one signal bus per scope, and leaves a container that already has one unchanged apart from
 * logging an error.
 */
#include "foundation/installers/ScriptableSignalInstaller.h"

#include "engine/core/Log.h"
#include "engine/di/SignalBus.h"

void ScriptableSignalInstaller::InstallBindings(Container& container) {
    Log::Info("[INSTALLER] Installing SignalBus");
    if (container.Has<SignalBus>()) {
        Log::Error("The signal bus was bound more than once. Its installer must be installed only once.");
        return;
    }
    container.Bind<SignalBus>().PerScope();
}
