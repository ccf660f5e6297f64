#pragma once

#include "engine/services/Advertisements.h"

#include <map>
#include <optional>

// The client for a game with no advertisement network: every placement shows the house's own card for five seconds of
// real time, and the player may skip it. The card itself is drawn by whoever listens to onShowingChanged.
class HouseAdvertisements : public Advertisements {
public:
    static constexpr float Duration = 5;

    HouseAdvertisements();

    void Initialize(std::string_view gameId, bool testMode) override;
    void SetMetadata(std::string_view category, std::string_view key, std::string_view value) override;
    PlacementState State(std::string_view placement) const override;
    void Show(std::string_view placement) override;

    // Empty if it was never set.
    std::string Metadata(std::string_view category, std::string_view key) const;

    bool IsShowing() const { return showing; }
    float RemainingTime() const;
    void Skip();

    // For tests: the state of every placement, and a result that ends each advertisement on its next frame.
    void ForceState(std::optional<PlacementState> state) { forcedState = state; }
    void ForceResult(std::optional<AdResult> result) { forcedResult = result; }

    Event<bool> onShowingChanged;

private:
    void Update();

    bool initialized = false;
    std::map<std::pair<std::string, std::string>, std::string> metadata;
    std::optional<PlacementState> forcedState;
    std::optional<AdResult> forcedResult;
    std::optional<std::string> current;
    bool showing = false;
    double endsAt = 0;
    AdResult outcome = AdResult::Finished;
    Subscription updates;
};
