/*
 * Declares the installer that starts the scene's inventory data and binds its battle services and
 * text pools.
 */
#pragma once

#include "engine/content/ObjectTemplate.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "foundation/GameTypes.h"

namespace UI::Core::Character {
class ScrollingBattleText;
}

namespace Game::World {
class FloatingText;
} // namespace Game::World

// Sets up the world scene.
class CoreInstaller : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    // Null until Describe has read it; InstallBindings calls it first and without a check.
    ScriptableInventoryDataFetcher* dataFetcher = nullptr;
    Template<UI::Core::Character::ScrollingBattleText> scrollingBattleTextTemplate;
    Template<Game::World::FloatingText> floatingTextTemplate;
};
