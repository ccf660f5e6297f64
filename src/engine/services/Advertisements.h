#pragma once

#include "engine/core/Event.h"

#include <string>
#include <string_view>

enum class PlacementState { Ready = 0, NotAvailable = 1, Disabled = 2, Waiting = 3, NoFill = 4 };
enum class AdResult { Failed, Skipped, Finished };

// Rewarded advertisements. A placement is a named spot in the game where one can be shown.
class Advertisements {
public:
    virtual ~Advertisements() = default;

    virtual void Initialize(std::string_view gameId, bool testMode) = 0;

    // Tells the client something about the player, such as their consent to tracking.
    virtual void SetMetadata(std::string_view category, std::string_view key, std::string_view value) = 0;

    virtual PlacementState State(std::string_view placement) const = 0;

    // Leads to onFinished on a later frame, unless an advertisement is under way already.
    virtual void Show(std::string_view placement) = 0;

    // Each carries the placement, but for onError, which carries a message.
    Event<const std::string&> onReady;
    Event<const std::string&> onError;
    Event<const std::string&> onStarted;
    Event<const std::string&, AdResult> onFinished;
};
