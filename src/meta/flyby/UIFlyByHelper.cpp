#include "meta/flyby/UIFlyByHelper.h"

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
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

// Moves up to `units` from the air into the purse. Called inside a transaction, so that a kill finds both changes or
// neither.
void Credit(PlayerInventoryCurrencyObject& currency, int units) {
    auto& preferences = Engine::Service<Preferences>();
    const std::string key = InFlightKey(currency);
    const int inFlight = preferences.GetInt(key);
    if (const int credited = std::min(units, inFlight); credited > 0) {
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
        const Preferences::Transaction transaction;
        Credit(*currency, amount);
        co_return;
    }
    const auto underWay = std::make_shared<int>(std::max(amount, 0));
    for (int i = 0; i < amount; ++i) {
        flights.push_back(
            {&flybyFactory->Create(currency->Icon(), *parent, *source, *target), parent.Get(), currency, underWay});
    }
    if (!flights.empty() && !std::exchange(flying, true)) {
        Start(Fly());
    }
    co_await WaitUntil([&underWay] { return *underWay == 0; });
}

void UIFlyByHelper::Settle() const {
    const Preferences::Transaction transaction;
    for (PlayerInventoryCurrencyObject* currency : currencies->Currencies()) {
        Credit(*currency, std::numeric_limits<int>::max());
    }
}

Task<> UIFlyByHelper::Fly() {
    while (!flights.empty()) {
        co_await NextFrame();
        Step(Time::Delta());
    }
    flying = false;
}

void UIFlyByHelper::Step(float seconds) {
    arrivals.clear();
    const Transform* spaceOwner = nullptr;
    ParentSpace space;
    std::erase_if(flights, [&](const Flight& flight) {
        // An icon that went with its scene has been paid for by Settle.
        if (UIFlyByItem* icon = flight.icon.Get()) {
            if (flight.above != spaceOwner) {
                space = ParentSpace::Of(*flight.above);
                spaceOwner = flight.above;
            }
            // A fault in one icon's hooks leaves the others flying, and this one to try again next frame.
            bool arrived = false;
            Log::Guard([&] { arrived = icon->Advance(seconds, space); });
            if (!arrived) {
                return false;
            }
            const auto counted = std::ranges::find(arrivals, flight.currency, &Arrivals::currency);
            if (counted != arrivals.end()) {
                ++counted->units;
            } else {
                arrivals.push_back({flight.currency, 1});
            }
        }
        --*flight.underWay;
        return true;
    });
    if (arrivals.empty()) {
        return;
    }
    {
        Preferences::Transaction transaction;
        // Whether a unit is in the air or in the purse, the save owes it, so a kill before the next save loses none.
        transaction.PutOffSave();
        // Each icon adds its own unit, as the player counts them. A listener of one purse that fails keeps neither
        // the other units nor the sounds from their due.
        for (const auto& [currency, units] : arrivals) {
            for (int i = 0; i < units; ++i) {
                Log::Guard([&] { Credit(*currency, 1); });
            }
        }
    }
    for (const auto& [currency, units] : arrivals) {
        if (currency->AcquisitionSound() != nullptr) {
            for (int i = 0; i < units; ++i) {
                Log::Guard([&] { audioManager->PlaySound(currency->AcquisitionSound()); });
            }
        }
    }
}

} // namespace UI::Utilities
