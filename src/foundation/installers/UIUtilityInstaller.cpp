#include "foundation/installers/UIUtilityInstaller.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "foundation/data/inventory/InventoryCollections.h"
#include "meta/flyby/UIFlyByHelper.h"

namespace {

constexpr int FlyByPoolSize = 100;

} // namespace

void UIUtilityInstaller::Describe(Fields& fields) {
    fields.Required("uiFlyByTemplate", uiFlyByTemplate);
    fields.Required("flyByCurrencies", flyByCurrencies);
}

void UIUtilityInstaller::InstallBindings(Container& container) {
    Log::Info("[INSTALLER] Installing UI Utility");
    container.Bind<UI::Utilities::UIFlyByItem::Factory>("Flyby Pool", uiFlyByTemplate, FlyByPoolSize).Eager();
    container.Bind<UI::Utilities::UIFlyByHelper>(flyByCurrencies).Eager();
}
