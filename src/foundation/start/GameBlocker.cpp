/*
 * Fetches the remote settings on the first frame, then either hands over to the start loader or
 * shows a closing message and goes no further.
 */
#include "foundation/start/GameBlocker.h"

#include "engine/content/Fields.h"
#include "engine/services/RemoteSettings.h"

void GameBlocker::Describe(Fields& fields) {
    fields.Required("messagePanel", messagePanel);
    fields.Required("messageTxf", messageTxf);
    fields.Required("startLoader", startLoader);
}

void GameBlocker::OnFirstFrame() {
    auto& settings = Engine::Service<RemoteSettings>();
    // Subscribed before the fetch begins, so that even an immediate answer is heard.
    fetching = Subscribe(settings.onFetched, &GameBlocker::OnFetched);
    settings.Fetch(UserAttributes(), AppAttributes());
}

void GameBlocker::OnFetched() {
    // Ends the subscription first, so a later fetch does not run the start-up again.
    fetching.End();
    gameIsActive = Engine::Service<RemoteSettings>().GetBool("gameIsActive", false);
    if (gameIsActive) {
        Object().SetActive(false);
        startLoader->SetEnabled(true);
    } else {
        messageTxf->SetText("Quarnel has been closed down\r\n\r\nThanks for playing");
        messagePanel->SetActive(true);
    }
}
