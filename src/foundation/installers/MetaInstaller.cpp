#include "foundation/installers/MetaInstaller.h"

#include "engine/content/Fields.h"
#include "foundation/data/dice/PlayerDiceArray.h"
#include "foundation/data/dice/RuntimeDiceArray.h"
#include "foundation/data/inventory/ScriptableInventoryDataFetcher.h"
#include "foundation/installers/MetaAnalyticsSignalInstaller.h"
#include "foundation/signals/SignalInstallers.h"
#include "meta/dice/MetaDraggableDie.h"
#include "meta/overlays/UIBuildingAction.h"

namespace {

constexpr int DicePoolSize = 10;

} // namespace

void MetaInstaller::Describe(Fields& fields) {
    fields.Required("dataFetcher", dataFetcher);
    fields.Required("playerDiceArray", playerDiceArray);
    fields.Required("draggableDiceTemplate", draggableDiceTemplate);
}

void MetaInstaller::InstallBindings(Container& container) {
    dataFetcher->InitializeDataFetcher();
    container.Bind<RuntimeDiceArray>(playerDiceArray);
    DI::Signals::MetaSignalInstaller().InstallBindings(container);
    DI::Signals::Project::MetaAnalyticsSignalInstaller().InstallBindings(container);
    container.Bind<MetaDraggableDie::Factory>("Dice Pool", draggableDiceTemplate, DicePoolSize).Eager();
    container.BindFrom<UI::Meta::MetaBuildingToggleGroup>([](Container& scope) -> auto& {
        return SceneObject::Create("Toggle Group", scope.Root()).AddComponent<UI::Meta::MetaBuildingToggleGroup>();
    });
}
