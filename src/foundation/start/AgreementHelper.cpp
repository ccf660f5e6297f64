/*
 * Keeps the consent answer in the preferences and passes it on to the advertisement and analytics
 * services.
 */
#include "foundation/start/AgreementHelper.h"

#include "engine/core/Engine.h"
#include "engine/preferences/Preferences.h"
#include "engine/services/Advertisements.h"
#include "engine/services/Analytics.h"

// A stored 0 still counts as a choice, which separates a refusal from a question not yet answered.
bool AgreementHelper::TrackingChoiceMade() {
    return Engine::Service<Preferences>().HasKey(AGREEMENT_PREF);
}

bool AgreementHelper::TrackingEnabled() {
    return Engine::Service<Preferences>().GetInt(AGREEMENT_PREF) > 0;
}

void AgreementHelper::SetTrackingEnabled(bool value) {
    // Saved at once: a crash must not bring back a consent that was withdrawn.
    auto& preferences = Engine::Service<Preferences>();
    preferences.SetInt(AGREEMENT_PREF, value ? 1 : 0);
    preferences.Save();
    // Must follow the write, since the clients are told what is read back from the preferences.
    InformClients();
}

void AgreementHelper::InformClients() {
    Engine::Service<Advertisements>().SetMetadata("gdpr", "consent", TrackingEnabled() ? "true" : "false");
    Engine::Service<Analytics>().SetConsent(TrackingEnabled());
}
