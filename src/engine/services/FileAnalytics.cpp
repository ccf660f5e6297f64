/*
 * Appends each event to a file as a line of JSON and trims the file before it would outgrow its
 * limit.
 */
#include "engine/services/FileAnalytics.h"

#include "engine/core/Time.h"

#include <nlohmann/json.hpp>

#include <fstream>

void FileAnalytics::Record(std::string_view name, const Parameters& parameters) {
    using Json = nlohmann::ordered_json;
    Json values = Json::object();
    for (const auto& [key, value] : parameters) {
        std::visit([&member = values[key]](const auto& held) { member = held; }, value);
    }
    const Json event = {{"time", Time::UtcNow().time_since_epoch().count()}, {"event", name}, {"parameters", values}};
    // Invalid UTF-8 is replaced, where the default would throw.
    const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    // Kept half and new line must fit together: with a limit of 1,000,000, each is at most 500,000
    // bytes.
    if (line.size() > sizeLimit / 2) {
        return;
    }

    std::error_code missing;
    // A file that does not exist yet sets the error code and needs no trimming.
    if (const auto size = std::filesystem::file_size(path, missing); !missing && size + line.size() > sizeLimit) {
        KeepLast(sizeLimit / 2);
    }
    std::ofstream(path, std::ios::app) << line;
}

void FileAnalytics::KeepLast(std::size_t bytes) const {
    std::ifstream file(path);
    file.seekg(-static_cast<std::streamoff>(bytes), std::ios::end);
    std::string partLine;
    // The seek usually lands inside a line, so everything up to the next line break is discarded.
    std::getline(file, partLine);
    const std::string kept(std::istreambuf_iterator<char>(file), {});
    // Opening for writing empties the file, so the kept part has been read into memory first.
    std::ofstream(path) << kept;
}
