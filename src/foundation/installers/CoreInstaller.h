#pragma once

#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "foundation/GameTypes.h"

// Sets up the world scene.
class CoreInstaller : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    ScriptableInventoryDataFetcher* dataFetcher = nullptr;
};
