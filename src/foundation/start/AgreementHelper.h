#pragma once

#include <string_view>

// The player's answer to the tracking question. The advertisement and analytics clients follow it.
class AgreementHelper {
public:
    static constexpr std::string_view AGREEMENT_PREF = "AGREEMENT_PREF";

    static bool TrackingChoiceMade();
    static bool TrackingEnabled();
    static void SetTrackingEnabled(bool value);

    // Tells the clients the stored answer, which they do not keep from one run to the next.
    static void InformClients();
};
