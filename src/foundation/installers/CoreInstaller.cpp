#include "foundation/installers/CoreInstaller.h"

#include "battle/presentation/pages/PlayerTurnGate.h"
#include "battle/presentation/texts/ScrollingBattleText.h"
#include "battle/presentation/tutorial/CoreTutorialHandler.h"
#include "battle/rules/TurnManager.h"
#include "engine/content/Fields.h"
#include "foundation/data/inventory/ScriptableInventoryDataFetcher.h"
#include "foundation/signals/SignalInstallers.h"

namespace {

constexpr int TextPoolSize = 5;

} // namespace

void CoreInstaller::Describe(Fields& fields) {
    fields.Required("dataFetcher", dataFetcher);
    fields.Required("scrollingBattleTextTemplate", scrollingBattleTextTemplate);
}

void CoreInstaller::InstallBindings(Container& container) {
    dataFetcher->InitializeDataFetcher();
    DI::Signals::CoreSignalInstaller().InstallBindings(container);
    container.Bind<UI::Forms::CoreTutorialHandler>().Eager();
    container.Bind<TurnManager>();
    container.Bind<UI::Core::Character::PlayerTurnGate>().Eager();
    container
        .Bind<UI::Core::Character::ScrollingBattleText::Factory>("Scrolling Battle Text Pool",
                                                                 scrollingBattleTextTemplate, TextPoolSize)
        .Eager();
}
