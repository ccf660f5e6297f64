/*
 * Leads the player through two dialogs, privacy first and then tracking, when no tracking choice
 * has been made yet. The buttons react only after the remote settings have reported a fetch, since
 * the privacy link is read from them. Both routes end in Finish, which hides this object and
 * enables the blocker.
 */
#include "foundation/start/TermsOfServiceDialog.h"

#include "engine/content/Fields.h"
#include "engine/services/Browser.h"
#include "engine/services/RemoteSettings.h"
#include "foundation/start/AgreementHelper.h"

void TermsOfServiceDialog::Describe(Fields& fields) {
    fields.Required("readPrivacyButton", readPrivacyButton);
    fields.Required("acceptPrivacyButton", acceptPrivacyButton);
    fields.Required("acceptTrackingButton", acceptTrackingButton);
    fields.Required("declineTrackingButton", declineTrackingButton);
    fields.Required("privacyDialog", privacyDialog);
    fields.Required("gdprDialog", gdprDialog);
    fields.Required("gameBlocker", gameBlocker);
}

void TermsOfServiceDialog::OnFirstFrame() {
    if (AgreementHelper::TrackingChoiceMade()) {
        Finish();
        return;
    }
    privacyDialog->SetActive(true);
    auto& settings = Engine::Service<RemoteSettings>();
    // Subscribed before the fetch starts, so that an answer given at once is not missed.
    fetching = Subscribe(settings.onFetched, &TermsOfServiceDialog::AttachButtons);
    settings.Fetch(UserAttributes(), AppAttributes());
}

void TermsOfServiceDialog::AttachButtons() {
    // Ended first: a second fetch would otherwise attach the handlers again, and one click would
    // run them twice.
    fetching.End();
    Listen(readPrivacyButton->onClick,
           [] { Browser::Open(Engine::Service<RemoteSettings>().GetString("privacyURL", "about:blank")); });
    Listen(acceptPrivacyButton->onClick, [this] {
        privacyDialog->SetActive(false);
        gdprDialog->SetActive(true);
    });
    Listen(acceptTrackingButton->onClick, [this] { Choose(true); });
    Listen(declineTrackingButton->onClick, [this] { Choose(false); });
}

void TermsOfServiceDialog::Choose(bool tracking) {
    AgreementHelper::SetTrackingEnabled(tracking);
    Finish();
}

void TermsOfServiceDialog::Finish() {
    Object().SetActive(false);
    gameBlocker->SetEnabled(true);
}
