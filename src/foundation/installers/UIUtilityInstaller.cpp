/*
 * Binds the pools and the helper behind the interface's flying items and floating texts. Describe
 * takes in two templates and a currency collection, all required, and InstallBindings passes them
 * on: each template to its own pool with that pool's size, and the collection to the helper. The
 * fields must therefore be filled in before the bindings are made.
 */
#include "foundation/installers/UIUtilityInstaller.h"

#include "battle/presentation/UIFloatingText.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "foundation/data/inventory/InventoryCollections.h"
#include "meta/flyby/UIFlyByHelper.h"

namespace {

constexpr int FloatingTextPoolSize = 5;
constexpr int FlyByPoolSize = 100;

} // namespace

void UIUtilityInstaller::Describe(Fields& fields) {
    fields.Required("uiFloatingTextTemplate", uiFloatingTextTemplate);
    fields.Required("uiFlyByTemplate", uiFlyByTemplate);
    fields.Required("flyByCurrencies", flyByCurrencies);
}

void UIUtilityInstaller::InstallBindings(Container& container) {
    Log::Info("[INSTALLER] Installing UI Utility");
    container.Bind<UI::Utilities::UIFlyByItem::Factory>("Flyby Pool", uiFlyByTemplate, FlyByPoolSize).Eager();
    container.Bind<UI::Utilities::UIFlyByHelper>(flyByCurrencies).Eager();
    container
        .Bind<UI::Core::Abilities::UIFloatingText::Factory>("Floating UI Text Pool", uiFloatingTextTemplate,
                                                            FloatingTextPoolSize)
        .Eager();
}
