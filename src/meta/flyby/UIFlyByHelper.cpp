#include "meta/flyby/UIFlyByHelper.h"

#include "engine/async/Wait.h"
#include "engine/preferences/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "foundation/data/inventory/InventoryCollections.h"
#include "foundation/data/inventory/InventoryItems.h"
#include "foundation/services/Saturate.h"
#include "foundation/services/audio/AudioManager.h"

namespace UI::Utilities {

namespace {

std::string InFlightKey(const PlayerInventoryCurrencyObject& currency) {
    return "InFlight" + currency.AssetName();
}

// Moves up to `units` from the air into the purse, in one write.
void Credit(PlayerInventoryCurrencyObject& currency, int units) {
    auto& preferences = Engine::Service<Preferences>();
    const std::string key = InFlightKey(currency);
    const int inFlight = preferences.GetInt(key);
    if (const int credited = std::min(units, inFlight); credited > 0) {
        Preferences::Transaction transaction;
        // The save owes these units either way, so it is written only for the last of them.
        if (credited < inFlight) {
            transaction.PutOffSave();
        }
        preferences.SetInt(key, inFlight - credited);
        currency.AddAmount(credited);
    }
}

} // namespace

void UIFlyByHelper::Construct(Container& container) {
    container.Inject(flybyFactory, audioManager);
}

void UIFlyByHelper::Initialize() {
    Settle();
    // The next scene brings a store of its own, which must start from the full amounts.
    Listen(SceneManager::Get().onSceneLoading, [this] { Settle(); });
}

Task<> UIFlyByHelper::Give(Ref<Transform> source, PlayerInventoryCurrencyObject* currency, int amount) {
    auto& preferences = Engine::Service<Preferences>();
    const std::string key = InFlightKey(*currency);
    preferences.SetInt(key, Utility::Saturate(std::int64_t{std::max(0, preferences.GetInt(key))} + amount));
    preferences.Save();

    const Ref<Transform> target = currency->CurrentFlyByTarget();
    if (!parent || !target) {
        Credit(*currency, amount);
        co_return;
    }
    std::vector<Ref<UIFlyByItem>> icons;
    for (int i = 0; i < amount; ++i) {
        icons.emplace_back(&flybyFactory->Create(currency->Icon(), *parent, *source, *target,
                                                 [this, currency] { OnArrived(*currency); }));
    }
    co_await WaitUntil([&icons] {
        return std::ranges::none_of(icons, [](const auto& icon) { return icon && icon->Object().ActiveSelf(); });
    });
}

void UIFlyByHelper::Settle() const {
    for (PlayerInventoryCurrencyObject* currency : currencies->Currencies()) {
        Credit(*currency, std::numeric_limits<int>::max());
    }
}

void UIFlyByHelper::OnArrived(PlayerInventoryCurrencyObject& currency) const {
    Credit(currency, 1);
    if (currency.AcquisitionSound() != nullptr) {
        audioManager->PlaySound(currency.AcquisitionSound());
    }
}

} // namespace UI::Utilities
