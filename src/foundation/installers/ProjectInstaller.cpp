/*
 * Binds the services that scenes share: the inventory, the tutorial state, the chapters, the
 * characters, the clock and the effect pools. Before the first binding it starts the data fetcher
 * and has the save mended, so that services built later read repaired values. A signal bus must
 * already be bound when this installer runs.
 */
#include "foundation/installers/ProjectInstaller.h"

#include "battle/presentation/bars/PassiveEffectIndicator.h"
#include "battle/rules/bodies/PoolableEffects.h"
#include "battle/rules/characters/EnemyCharacter.h"
#include "battle/rules/characters/PlayerCharacter.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/SceneObject.h"
#include "foundation/data/inventory/PlayerInventoryItemObject.h"
#include "foundation/data/inventory/ScriptableInventoryDataFetcher.h"
#include "foundation/data/progress/SaveRepair.h"
#include "foundation/data/progress/TutorialState.h"
#include "foundation/services/FocusHelper.h"
#include "foundation/services/time/TimeManager.h"
#include "foundation/signals/ProjectSignals.h"
#include "foundation/signals/SignalInstallers.h"
#include "world/events/MapEventData.h"
#include "world/events/StatDistributions.h"
#include "world/map/Chapter.h"
#include "world/map/MapFetcher.h"

namespace {

constexpr int EffectPoolSize = 5;

} // namespace

void ProjectInstaller::Describe(Fields& fields) {
    fields.Required("projectDataFetcher", projectDataFetcher);
    fields.Required("tutorialState", tutorialState);
    fields.Required("metaTutorialStep", metaTutorialStep);
    fields.Required("playerInventory", playerInventory);
    fields.Required("chapterCollection", chapterCollection);
    fields.Required("distributionCollection", distributionCollection);
    fields.Required("hitImpact", hitImpact);
    fields.Required("deathEffect", deathEffect);
    fields.Required("passiveEffectIndicatorTemplate", passiveEffectIndicatorTemplate);
}

void ProjectInstaller::InstallBindings(Container& container) {
    Log::Info("[INSTALLER] Installing project");
    projectDataFetcher->InitializeDataFetcher();
    // Has to come after the fetcher is started and before TutorialState is built. That class reads
    // its flags once, in its constructor, so it would miss a later repair, and its next Set or
    // Unset would write the old flags back.
    Data::SaveRepair(*projectDataFetcher, *chapterCollection, *tutorialState).Run();
    DI::Signals::ProjectSignalInstaller().InstallBindings(container);
    container
        .BindFrom<Utility::FocusHelper>([](Container& scope) -> auto& {
            return SceneObject::Create("FocusHelper", scope.Root()).AddComponent<Utility::FocusHelper>();
        })
        .Eager();
    // Both arguments have the same type, so swapping them would still compile: the lesson flags
    // come first, the meta step second.
    container.Bind<TutorialState>(tutorialState, metaTutorialStep).Eager();
    container.BindInstance(playerInventory);
    // Resolving needs a bus that is already bound, so ScriptableSignalInstaller must have run
    // before this point.
    container.Resolve<SignalBus>().Declare<StartSkippableSequenceSignal, EndSkippableSequenceSignal>();
    container.Bind<Utility::TimeManager::TimeManager>().Eager();
    container.BindInstance(*chapterCollection);
    container.BindInstance(*distributionCollection);
    container.Bind<PlayerCharacter>().Eager();
    // Enemies and map events are bound as factories, to be made on demand, while the player
    // character above is a single service.
    container.Bind<EnemyCharacter::Factory>();
    container.Bind<MapEventData::Factory>();
    container.Bind<PoolableHitEffect::Factory>("Hit Effect Pool", hitImpact, EffectPoolSize).Eager();
    container.Bind<PoolableDeathEffect::Factory>("Death Effect Pool", deathEffect, EffectPoolSize).Eager();
    container
        .Bind<UI::Core::Character::PassiveEffectIndicator::Factory>("Applied Passives Pool",
                                                                    passiveEffectIndicatorTemplate, EffectPoolSize)
        .Eager();
    container.Bind<MapFetcher>().Eager();
}
