#include "foundation/installers/CoreInstaller.h"

#include "battle/rules/TurnManager.h"
#include "engine/content/Fields.h"
#include "foundation/data/inventory/ScriptableInventoryDataFetcher.h"
#include "foundation/signals/SignalInstallers.h"

void CoreInstaller::Describe(Fields& fields) {
    fields.Required("dataFetcher", dataFetcher);
}

void CoreInstaller::InstallBindings(Container& container) {
    dataFetcher->InitializeDataFetcher();
    DI::Signals::CoreSignalInstaller().InstallBindings(container);
    container.Bind<TurnManager>();
}
