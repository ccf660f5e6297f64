/*
 * Drives two cards that lie over the game. The notice card polls the notice service each frame and
 * fills itself when it is free, while the house advertisement card waits for an event and then
 * counts down in a task of its own. Both are shown and hidden through their UIObject.
 */
#include "foundation/services/OverlayCards.h"

#include "engine/content/Fields.h"
#include "engine/preferences/Notices.h"
#include "engine/services/HouseAdvertisements.h"

void NoticeCard::Describe(Fields& fields) {
    fields.Required("card", card);
    fields.Required("message", message);
    fields.Required("dismissButton", dismissButton);
}

void NoticeCard::OnCreate() {
    Listen(dismissButton->onClick, [this] { card->SetVisibility(false, false); });
}

void NoticeCard::OnUpdate() {
    // Asked first, as it is cheaper to tell than whether the card shows.
    auto& notices = Engine::Service<Notices>();
    // While a card shows, later notices stay with the service, so dismissing one lets the next
    // appear on a later update.
    if (notices.IsEmpty() || card->IsVisible()) {
        return;
    }
    if (const std::optional<std::string> notice = notices.Take()) {
        message->SetText(*notice);
        card->SetVisibility(true, false);
    }
}

void HouseAdvertisementCard::Describe(Fields& fields) {
    fields.Required("card", card);
    fields.Required("countdown", countdown);
    fields.Required("skipButton", skipButton);
}

void HouseAdvertisementCard::OnCreate() {
    auto& advertisements = Engine::Service<HouseAdvertisements>();
    Listen(advertisements.onShowingChanged, &HouseAdvertisementCard::OnShowingChanged);
    Listen(skipButton->onClick, [&advertisements] { advertisements.Skip(); });
}

void HouseAdvertisementCard::OnShowingChanged(bool showing) {
    card->SetVisibility(showing, false);
    if (showing) {
        Start(CountDown());
    }
}

Task<> HouseAdvertisementCard::CountDown() {
    const auto& advertisements = Engine::Service<HouseAdvertisements>();
    // No count of zero or more equals -1, so the first pass writes the text. The loop ends by
    // itself once the advertisement no longer shows.
    for (int shown = -1; advertisements.IsShowing(); co_await NextFrame()) {
        // Rounded up, so that 2.1 seconds left reads as 3, and 0 appears only when the time is up.
        const int seconds = static_cast<int>(std::ceil(advertisements.RemainingTime()));
        // The label is touched only when the whole second changes: from 4.9 down to 4.1 it is set
        // once, to 5.
        if (std::exchange(shown, seconds) != seconds) {
            countdown->SetText(fmt::format("Reward in {}", seconds));
        }
    }
}
