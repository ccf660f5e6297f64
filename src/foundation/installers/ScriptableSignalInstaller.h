#pragma once

#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "foundation/GameTypes.h"

// Gives the project, and every scene below it, a signal bus. It must run before any signal is declared.
class ScriptableSignalInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};
