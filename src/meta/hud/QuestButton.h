#pragma once

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/controls/Button.h"
#include "foundation/GameTypes.h"

namespace UI::Meta {

// Sets off for the chapter's next event.
class QuestButton : public Button {
public:
    void Construct(Container& container) override;

    // Shows the button only while the chapter has a next event.
    void UpdateOffer() const { Object().SetActive(HasNextEvent()); }

private:
    void OnCreate() override;

    bool HasNextEvent() const;
    void SetOff();

    SignalBus* signalBus = nullptr;
    MapFetcher* mapFetcher = nullptr;
};

} // namespace UI::Meta
