/*
 * Feeds arbitrary text to the remote settings, reads a flag, a number and an address back, and
 * aborts if a page opens that is neither http-like nor about:blank.
 */
#include "engine/services/Browser.h"
#include "engine/services/JsonRemoteSettings.h"
#include "fuzz/FuzzEngine.h"

void Fuzz(std::string_view input) {
    const Engine engine;
    Browser::SetOpener([](const std::string& address) {
        if (strncasecmp(address.c_str(), "http", 4) != 0 && address != "about:blank") {
            std::abort();
        }
        return true;
    });
    JsonRemoteSettings settings("");
    settings.Accept(input);
    settings.GetBool("gameIsActive");
    settings.GetInt("freeMinutesTreshold");
    Browser::Open(settings.GetString("privacyURL"));
}
