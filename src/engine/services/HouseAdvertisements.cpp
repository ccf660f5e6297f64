/*
 * Acts out advertisements on the real-time clock, without an outside service. Show notes the
 * placement, its outcome and an end time; Update, run in each Input phase, raises onFinished once
 * that time has come, so the result never arrives from within Show. A forced state or result
 * replaces the usual one.
 */
#include "engine/services/HouseAdvertisements.h"

#include "engine/core/Time.h"

#include <algorithm>

HouseAdvertisements::HouseAdvertisements()
    : updates(Engine::Phase(FramePhase::Input).Subscribe([this] { Update(); })) {}

void HouseAdvertisements::Initialize(std::string_view /*gameId*/, bool /*testMode*/) {
    initialized = true;
}

void HouseAdvertisements::SetMetadata(std::string_view category, std::string_view key, std::string_view value) {
    metadata[{std::string(category), std::string(key)}] = value;
}

std::string HouseAdvertisements::Metadata(std::string_view category, std::string_view key) const {
    const auto found = metadata.find({std::string(category), std::string(key)});
    return found != metadata.end() ? found->second : "";
}

PlacementState HouseAdvertisements::State(std::string_view /*placement*/) const {
    // A forced state counts even before Initialize.
    return forcedState.value_or(initialized ? PlacementState::Ready : PlacementState::NotAvailable);
}

void HouseAdvertisements::Show(std::string_view placement) {
    // A failure is rewarded too, so a double tap must not lead to a second result.
    if (current) {
        onError.Raise("An advertisement is already showing");
        return;
    }
    const std::string name(placement);
    // Set before any event is raised, so a handler that calls Show again is turned away.
    current = name;
    endsAt = Time::Now(Clock::Real);
    if (State(placement) != PlacementState::Ready) {
        // The placement stays current with an end time of now, so the next Update still reports
        // the failure through onFinished.
        outcome = AdResult::Failed;
        onError.Raise("Placement " + name + " is not ready");
        return;
    }
    outcome = forcedResult.value_or(AdResult::Finished);
    // A forced result ends at the next Update, any other after Duration.
    endsAt += forcedResult ? 0 : Duration;
    showing = true;
    onShowingChanged.Raise(true);
    onStarted.Raise(name);
}

float HouseAdvertisements::RemainingTime() const {
    return showing ? static_cast<float>(std::max(endsAt - Time::Now(Clock::Real), 0.0)) : 0;
}

void HouseAdvertisements::Skip() {
    if (showing) {
        // Only changes the outcome and the end time; Update does the finishing.
        outcome = AdResult::Skipped;
        endsAt = Time::Now(Clock::Real);
    }
}

void HouseAdvertisements::Update() {
    if (!current || Time::Now(Clock::Real) < endsAt) {
        return;
    }
    const std::string placement = *current;
    // Cleared before the events, so a handler of onFinished can already show the next
    // advertisement; the name is copied first because this destroys it.
    current.reset();
    // An advertisement that failed to start was never showing, so it raises no change here.
    if (std::exchange(showing, false)) {
        onShowingChanged.Raise(false);
    }
    onFinished.Raise(placement, outcome);
    if (State(placement) == PlacementState::Ready) {
        onReady.Raise(placement);
    }
}
