#pragma once

#include "engine/services/Advertisements.h"

#include <functional>
#include <vector>

namespace UI::Meta {

// Follows the advertisement client for a form that offers a reward. The player is paid for an advertisement that
// failed as for one that finished, and only goes without by skipping it.
class AdvertisementListener {
public:
    AdvertisementListener(std::string_view placement, std::function<void()> onRewarded)
        : placement(placement), onRewarded(std::move(onRewarded)) {}

    void SetListening(bool listening);

private:
    void OnFinished(const std::string& placementId, AdResult result) const;

    std::string placement;
    std::function<void()> onRewarded;
    std::vector<Subscription> subscriptions;
};

} // namespace UI::Meta
