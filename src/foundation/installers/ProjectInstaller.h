/*
 * Declares the installer for the services shared by the scenes, together with the content that
 * they are built from.
 */
#pragma once

#include "engine/content/ObjectTemplate.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "foundation/GameTypes.h"
#include "foundation/data/hero/PlayerInventory.h"

namespace UI::Core::Character {
class PassiveEffectIndicator;
}

// Sets up what lasts for the whole run: the saved inventory, the hero and the map.
class ProjectInstaller : public Installer {
public:
    void Describe(Fields& fields) override;
    // The inventory is a plain member and not an asset of its own, so its checks are passed on
    // from here.
    void OnValidate(Validation& validation) override { playerInventory.Validate(validation); }
    void InstallBindings(Container& container) override;

private:
    ScriptableInventoryDataFetcher* projectDataFetcher = nullptr;
    PlayerInventoryItemObject* tutorialState = nullptr;
    PlayerInventoryItemObject* metaTutorialStep = nullptr;
    // Held by value, unlike the assets around it, so it lives exactly as long as this installer.
    PlayerInventory playerInventory;
    ChapterCollection* chapterCollection = nullptr;
    BattleIndexDistributionCollection* distributionCollection = nullptr;
    Template<PoolableHitEffect> hitImpact;
    Template<PoolableDeathEffect> deathEffect;
    Template<UI::Core::Character::PassiveEffectIndicator> passiveEffectIndicatorTemplate;
};
