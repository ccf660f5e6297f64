/*
 * Checks the form of an address and hands it to the opener, by default SDL's. The opener is held
 * as an engine service, which SetOpener overwrites and Open reads on each call.
 */
#include "engine/services/Browser.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <SDL_misc.h>

#include <algorithm>

namespace {

struct BrowserState {
    // SDL_OpenURL returns 0 on success.
    Browser::Opener opener = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
};

bool IsWebPage(std::string_view url) {
    const auto hasScheme = [url](std::string_view scheme) { return url.starts_with(scheme) && url != scheme; };
    const auto isUrlLetter = [](char letter) {
        // Leaves only printable ASCII without spaces, so other letters must come percent-encoded,
        // such as %C3%A9.
        return letter > ' ' && letter <= '~' && std::string_view("\"<>\\^`{|}").find(letter) == std::string_view::npos;
    };
    return url == "about:blank" ||
           ((hasScheme("http://") || hasScheme("https://")) && std::ranges::all_of(url, isUrlLetter));
}

} // namespace

bool Browser::Open(const std::string& url) {
    if (!IsWebPage(url)) {
        Log::Warning("'{}' is not the address of a web page", url);
        return false;
    }
    const bool opened = Engine::Service<BrowserState>().opener(url);
    if (!opened) {
        Log::Warning("No browser could open {}", url);
    }
    return opened;
}

void Browser::SetOpener(Opener opener) {
    Engine::Service<BrowserState>().opener = std::move(opener);
}
