/*
 * Answers lookups from a map of settings filled from one JSON object. The constructor loads the
 * cache file and subscribes Poll to the input phase. Fetch notes the frame and starts a download
 * for a web address; on a later frame Poll passes the document to Accept, which replaces the map
 * and rewrites the cache if anything differs. Poll then ends the fetch and raises onFetched,
 * whether it succeeded or not.
 */
#include "engine/services/JsonRemoteSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <utility>

namespace {

using Json = nlohmann::json;

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t sizeLimit) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > sizeLimit) {
        return std::nullopt;
    }
    std::string text(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // An empty file gives an empty string, while a read that comes up short gives nothing.
    return file.read(text.data(), std::ssize(text)) ? std::optional(text) : std::nullopt;
}

// Sets only the member matching the JSON type; null, fractions, arrays, objects and integers
// beyond int change nothing, so 3000000000 leaves the earlier integer. Unsigned values are tested
// first because a huge one read as int64 could wrap into range.
void Assign(auto& setting, const Json& value) {
    if (value.is_boolean()) {
        setting.boolean = value.get<bool>();
    } else if (value.is_string()) {
        setting.text = value.get<std::string>();
    } else if (value.is_number_unsigned()
                   ? std::in_range<int>(value.get<std::uint64_t>())
                   : value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>())) {
        setting.integer = value.get<int>();
    }
}

} // namespace

JsonRemoteSettings::JsonRemoteSettings(std::string address, std::filesystem::path cacheFile,
                                       std::chrono::milliseconds timeLimit)
    : address(std::move(address)),
      cacheFile(std::move(cacheFile)),
      timeLimit(timeLimit),
      polling(Engine::Phase(FramePhase::Input).Subscribe([this] { Poll(); })) {
    ReadCache();
}

void JsonRemoteSettings::Fetch() {
    if (fetchFrame) {
        return;
    }
    fetchFrame = Time::Frame();
    if (address.starts_with("http://") || address.starts_with("https://")) {
        download.emplace(address, timeLimit, SizeLimit);
    }
}

bool JsonRemoteSettings::GetBool(std::string_view key, bool fallback) const {
    return Find(key).boolean.value_or(fallback);
}

int JsonRemoteSettings::GetInt(std::string_view key, int fallback) const {
    return Find(key).integer.value_or(fallback);
}

std::string JsonRemoteSettings::GetString(std::string_view key, std::string_view fallback) const {
    return Find(key).text.value_or(std::string(fallback));
}

bool JsonRemoteSettings::Accept(std::string_view document) {
    // With exceptions off, malformed text parses to a discarded value, which is not an object.
    const Json object = Json::parse(document, nullptr, false);
    if (!object.is_object()) {
        return false;
    }
    decltype(settings) fetched;
    for (const auto& [key, value] : object.items()) {
        // Starting from the present setting keeps its other types: true followed by "on" leaves
        // both. Keys absent from the document are dropped.
        Assign(fetched[key] = Find(key), value);
    }
    if (fetched != settings) {
        settings = std::move(fetched);
        WriteCache();
    }
    return true;
}

const JsonRemoteSettings::Setting& JsonRemoteSettings::Find(std::string_view key) const {
    static const Setting unset;
    const auto found = settings.find(key);
    return found != settings.end() ? found->second : unset;
}

void JsonRemoteSettings::Poll() {
    // Waiting out the frame of the Fetch keeps onFetched from being raised in it, even for a local
    // file.
    if (!fetchFrame || fetchFrame == Time::Frame() || (download && !download->Poll())) {
        return;
    }
    std::string failure = download ? download->Failure() : "";
    if (failure.empty()) {
        const auto document = download ? download->Body() : ReadFile(address, SizeLimit);
        if (!document) {
            failure = "the file is missing, unreadable or too large";
        } else if (!Accept(*document)) {
            failure = "expected a JSON object";
        }
    }
    if (!failure.empty()) {
        Log::Warning("No remote settings from {}: {}", address, failure);
    }
    // Reset before raising, so that a listener can call Fetch again without its new fetch being
    // cleared here.
    download.reset();
    fetchFrame.reset();
    onFetched.Raise();
}

void JsonRemoteSettings::ReadCache() {
    const Json object = Json::parse(ReadFile(cacheFile, 4 * SizeLimit).value_or(""), nullptr, false);
    if (!object.is_object()) {
        return;
    }
    for (const auto& [key, values] : object.items()) {
        for (const Json& value : values) {
            Assign(settings[key], value);
        }
    }
}

void JsonRemoteSettings::WriteCache() const {
    if (cacheFile.empty()) {
        return;
    }
    Json object = Json::object();
    for (const auto& [key, setting] : settings) {
        // Each key becomes an array of the values it has, such as [true,3,"fast"], which ReadCache
        // sorts back by type.
        const auto add = [&values = object[key]](const auto& value) {
            if (value) {
                values.push_back(*value);
            }
        };
        add(setting.boolean);
        add(setting.integer);
        add(setting.text);
    }
    // Written aside and renamed only after a successful flush, so a failed write leaves the
    // previous cache whole.
    const std::string draft = cacheFile.string() + ".new";
    if (std::ofstream(draft) << object.dump() << std::flush) {
        std::error_code ignored;
        std::filesystem::rename(draft, cacheFile, ignored);
    }
}
