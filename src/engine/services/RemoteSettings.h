#pragma once

#include "engine/core/Event.h"

#include <string>
#include <string_view>

// All that a fetch tells about the player and the game: nothing.
struct UserAttributes {};
struct AppAttributes {};

// Values that can be changed from outside after the game has shipped.
class RemoteSettings {
public:
    virtual ~RemoteSettings() = default;

    // Always leads to onFetched, on a later frame. Fetches that overlap complete together, once.
    virtual void Fetch() = 0;
    void Fetch(UserAttributes /*user*/, AppAttributes /*app*/) { Fetch(); }

    // A key without a value of the wanted type gives the fallback.
    virtual bool GetBool(std::string_view key, bool fallback = false) const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;

    Event<> onFetched;
};
