/*
 * Wires the settings window: every button gets its listener once, in OnCreate, and the consent
 * display is redrawn from AgreementHelper after each toggle. The form keeps no copy of the
 * consent, so what it shows follows from the stored state alone. The addresses of the web pages
 * are looked up at the moment of the tap, with a blank page as the fallback.
 */
#include "meta/settings/UISettingsForm.h"

#include "engine/content/Fields.h"
#include "engine/core/Engine.h"
#include "engine/services/Browser.h"
#include "engine/services/RemoteSettings.h"
#include "foundation/start/AgreementHelper.h"

namespace UI::Meta::Settings {

void OpenRemotePage(std::string_view key) {
    Browser::Open(Engine::Service<RemoteSettings>().GetString(key, "about:blank"));
}

void UISettingsForm::Describe(Fields& fields) {
    UIMetaForm::Describe(fields);
    fields.Required("musicControl", musicControl);
    fields.Required("sfxControl", sfxControl);
    fields.Required("gdprButton", gdprButton);
    fields.Required("gdprTxf", gdprTxf);
    fields.Required("gdprTick", gdprTick);
    fields.Required("feedbackButton", feedbackButton);
    fields.Required("privacyButton", privacyButton);
    fields.Required("settingsButton", settingsButton);
}

void UISettingsForm::OnCreate() {
    UIMetaForm::OnCreate();
    musicControl->Initialize();
    sfxControl->Initialize();
    Listen(settingsButton->onClick, [this] { SetVisibility(true, false); });
    Listen(gdprButton->onClick, [this] {
        AgreementHelper::SetTrackingEnabled(!AgreementHelper::TrackingEnabled());
        ShowConsent();
    });
    Listen(feedbackButton->onClick, [] { OpenRemotePage("feedbackURL"); });
    Listen(privacyButton->onClick, [] { OpenRemotePage("privacyURL"); });
    // The first drawing: without it the label and the tick would keep the look they were built
    // with until the first toggle.
    ShowConsent();
}

void UISettingsForm::ShowConsent() const {
    gdprTxf->SetText(AgreementHelper::TrackingEnabled() ? "ENABLED" : "DISABLED");
    gdprTick->SetActive(AgreementHelper::TrackingEnabled());
}

} // namespace UI::Meta::Settings
