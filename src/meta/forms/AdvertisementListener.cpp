/*
 * Listens to the advertisement service while its owner asks it to, logs the events and calls
 * onRewarded once an advertisement for its own placement ends unskipped.
 */
#include "meta/forms/AdvertisementListener.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace UI::Meta {

void AdvertisementListener::SetListening(bool listening) {
    // Dropping the old subscriptions first keeps a second call with true from handling one event
    // twice.
    subscriptions.clear();
    if (!listening) {
        return;
    }
    auto& ads = Engine::Service<Advertisements>();
    subscriptions.push_back(ads.onReady.Subscribe(
        [](const std::string& id) { Log::Info("[ADVERTISEMENT] Ad with placement id: {} is ready", id); }));
    subscriptions.push_back(ads.onError.Subscribe(
        [](const std::string& message) { Log::Info("[ADVERTISEMENT] Ad error with message: {}", message); }));
    subscriptions.push_back(ads.onStarted.Subscribe(
        [](const std::string& id) { Log::Info("[ADVERTISEMENT] Ad with placement id: {} started", id); }));
    // The handler keeps this, so the listener must stay at its address while subscribed.
    subscriptions.push_back(
        ads.onFinished.Subscribe([this](const std::string& id, AdResult result) { OnFinished(id, result); }));
}

void AdvertisementListener::OnFinished(const std::string& placementId, AdResult result) const {
    // The service announces every placement here.
    if (placementId != placement) {
        return;
    }
    Log::Info("[ADVERTISEMENT] Ad with placement id: {} finished", placementId);
    if (result != AdResult::Skipped) {
        onRewarded();
    }
}

} // namespace UI::Meta
