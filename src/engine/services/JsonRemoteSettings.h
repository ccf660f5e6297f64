#pragma once

#include "engine/services/Download.h"
#include "engine/services/RemoteSettings.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>

// Remote settings from one JSON object, in a file or at an http(s) address. When a fetch fails the last good values
// stay, from this run or an earlier one; so does the last good value of a key that arrives with the wrong type.
class JsonRemoteSettings : public RemoteSettings {
public:
    static constexpr std::size_t SizeLimit = 65'536;

    // Leaves a few frames to spare within three seconds.
    static constexpr std::chrono::milliseconds TimeLimit{2900};

    // The last good values are kept in `cacheFile`, if one is given.
    explicit JsonRemoteSettings(std::string address, std::filesystem::path cacheFile = {},
                                std::chrono::milliseconds timeLimit = TimeLimit);

    void Fetch() override;
    bool GetBool(std::string_view key, bool fallback = false) const override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;

    // Takes the values of a fetched document. False, and nothing changes, if it is not a JSON object.
    bool Accept(std::string_view document);

private:
    // Only the reader knows which type a key should have, so the latest value of each type is kept.
    struct Setting {
        std::optional<bool> boolean;
        std::optional<int> integer;
        std::optional<std::string> text;

        bool operator==(const Setting&) const = default;
    };

    const Setting& Find(std::string_view key) const;
    void Poll();
    void ReadCache();
    void WriteCache() const;

    std::string address;
    std::filesystem::path cacheFile;
    std::chrono::milliseconds timeLimit;
    std::map<std::string, Setting, std::less<>> settings;
    std::optional<std::uint64_t> fetchFrame;
    std::optional<Download> download;
    Subscription polling;
};
