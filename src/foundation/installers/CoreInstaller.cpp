/*
 * Fills a scene's container with the turn rules, the tutorial handler and the pools for ability
 * widgets and texts. The data fetcher is started first, then the core signals are installed, and
 * the bindings follow. Describe must have read the fetcher and both templates by then, since they
 * are used unchecked.
 */
#include "foundation/installers/CoreInstaller.h"

#include "battle/presentation/pages/PlayerTurnGate.h"
#include "battle/presentation/queue/AbilityWidgetPool.h"
#include "battle/presentation/texts/ScrollingBattleText.h"
#include "battle/presentation/tutorial/CoreTutorialHandler.h"
#include "battle/rules/TurnManager.h"
#include "engine/content/Fields.h"
#include "foundation/data/inventory/ScriptableInventoryDataFetcher.h"
#include "foundation/signals/SignalInstallers.h"
#include "world/helpers/FloatingText.h"

namespace {

constexpr int TextPoolSize = 5;
constexpr int FloatingTextPoolSize = 5;

} // namespace

void CoreInstaller::Describe(Fields& fields) {
    fields.Required("dataFetcher", dataFetcher);
    fields.Required("scrollingBattleTextTemplate", scrollingBattleTextTemplate);
    fields.Required("floatingTextTemplate", floatingTextTemplate);
}

void CoreInstaller::InstallBindings(Container& container) {
    dataFetcher->InitializeDataFetcher();
    DI::Signals::CoreSignalInstaller().InstallBindings(container);
    // Eager, because a handler that waits for signals may never be asked for by other code.
    container.Bind<UI::Forms::CoreTutorialHandler>().Eager();
    container.Bind<TurnManager>();
    container.Bind<UI::Core::Character::PlayerTurnGate>().Eager();
    container.Bind<UI::Core::Abilities::AbilityWidgetPool>();
    // Not marked Eager, unlike the scrolling text pool below, so this pool is made when something
    // first needs it.
    container.Bind<Game::World::FloatingText::Factory>("Floating Text Pool", floatingTextTemplate,
                                                       FloatingTextPoolSize);
    container
        .Bind<UI::Core::Character::ScrollingBattleText::Factory>("Scrolling Battle Text Pool",
                                                                 scrollingBattleTextTemplate, TextPoolSize)
        .Eager();
}
