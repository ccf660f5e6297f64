/*
 * Declares the installer that starts the scene's inventory data and binds its dice, map pools and
 * signals.
 */
#pragma once

#include "engine/content/ObjectTemplate.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "foundation/GameTypes.h"

namespace Game::World {
class MapEventConnection;
class MapEventInstance;
} // namespace Game::World

// Sets up the village scene.
class MetaInstaller : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    ScriptableInventoryDataFetcher* dataFetcher = nullptr;
    PlayerDiceArray* playerDiceArray = nullptr;
    // Each template is the model for one pool; the pool sizes are constants in the source file and
    // not content fields.
    Template<MetaDraggableDie> draggableDiceTemplate;
    Template<Game::World::MapEventInstance> mapPointerTemplate;
    Template<Game::World::MapEventConnection> mapPointConnectorTemplate;
};
