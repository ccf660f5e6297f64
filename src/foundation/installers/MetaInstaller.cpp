#include "foundation/installers/MetaInstaller.h"

#include "engine/content/Fields.h"
#include "foundation/data/dice/PlayerDiceArray.h"
#include "foundation/data/dice/RuntimeDiceArray.h"
#include "foundation/data/inventory/ScriptableInventoryDataFetcher.h"
#include "foundation/signals/SignalInstallers.h"

void MetaInstaller::Describe(Fields& fields) {
    fields.Required("dataFetcher", dataFetcher);
    fields.Required("playerDiceArray", playerDiceArray);
}

void MetaInstaller::InstallBindings(Container& container) {
    dataFetcher->InitializeDataFetcher();
    container.Bind<RuntimeDiceArray>(playerDiceArray);
    DI::Signals::MetaSignalInstaller().InstallBindings(container);
}
