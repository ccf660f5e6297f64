/*
 * Fills a scene's container with the dice, the map pools, the building toggle group and the
 * signals with their analytics. The data fetcher is started before anything is bound, and the
 * signals are installed before the pools. Describe must have read the required fields by then.
 */
#include "foundation/installers/MetaInstaller.h"

#include "engine/content/Fields.h"
#include "foundation/data/dice/PlayerDiceArray.h"
#include "foundation/data/dice/RuntimeDiceArray.h"
#include "foundation/data/inventory/ScriptableInventoryDataFetcher.h"
#include "foundation/installers/MetaAnalyticsSignalInstaller.h"
#include "foundation/signals/SignalInstallers.h"
#include "meta/dice/MetaDraggableDie.h"
#include "meta/overlays/UIBuildingAction.h"
#include "world/branching/MapEventConnection.h"

namespace {

constexpr int DicePoolSize = 10;
constexpr int MapPoolSize = 5;

} // namespace

void MetaInstaller::Describe(Fields& fields) {
    fields.Required("dataFetcher", dataFetcher);
    fields.Required("playerDiceArray", playerDiceArray);
    fields.Required("draggableDiceTemplate", draggableDiceTemplate);
    fields.Required("mapPointerTemplate", mapPointerTemplate);
    fields.Required("mapPointConnectorTemplate", mapPointConnectorTemplate);
}

void MetaInstaller::InstallBindings(Container& container) {
    dataFetcher->InitializeDataFetcher();
    // The argument goes to the constructor of RuntimeDiceArray, which is how the dice from content
    // reach the bound service.
    container.Bind<RuntimeDiceArray>(playerDiceArray);
    DI::Signals::MetaSignalInstaller().InstallBindings(container);
    DI::Signals::Project::MetaAnalyticsSignalInstaller().InstallBindings(container);
    container.Bind<Game::World::MapEventInstance::Factory>("MapPointer Pool", mapPointerTemplate, MapPoolSize);
    container.Bind<Game::World::MapEventConnection::Factory>("MapConnector Pool", mapPointConnectorTemplate,
                                                             MapPoolSize);
    // Only the dice pool is Eager; the two map pools above wait until they are needed.
    container.Bind<MetaDraggableDie::Factory>("Dice Pool", draggableDiceTemplate, DicePoolSize).Eager();
    // A toggle group is a component and needs a scene object to sit on, so a function makes both.
    // The `auto&` return type hands back the component itself and not a copy.
    container.BindFrom<UI::Meta::MetaBuildingToggleGroup>([](Container& scope) -> auto& {
        return SceneObject::Create("Toggle Group", scope.Root()).AddComponent<UI::Meta::MetaBuildingToggleGroup>();
    });
}
