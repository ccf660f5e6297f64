#pragma once

#include <functional>
#include <string>

// Opens pages in the player's web browser. Addresses come from outside the game, so only web pages get through.
class Browser {
public:
    using Opener = std::function<bool(const std::string& url)>;

    // False, with a warning in the log, unless the address is http, https or about:blank and could be opened.
    static bool Open(const std::string& url);

    // Replaces the system's browser until the engine ends.
    static void SetOpener(Opener opener);
};
