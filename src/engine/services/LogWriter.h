#pragma once

#include "engine/core/Log.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace spdlog {
class logger;
}

// What the command line says about logging, which holds over what is authored. An engine service.
struct LogOverrides {
    std::optional<LogLevel> level;
    bool console = true;
};

// Puts log lines, with their time and level, on the console or in a file.
class LogWriter {
public:
    // Writes to the standard error stream.
    static LogWriter Console();

    // A full file becomes "<name>.1.<extension>" and a new one begins. One that cannot be written is left out.
    static LogWriter File(const std::filesystem::path& path, std::size_t sizeLimit = 1'000'000);

    void Write(LogLevel level, std::string_view message) const;

    // Writes every line of the log for as long as the subscription is held; the writer itself need not be kept.
    Subscription Attach() const;

private:
    explicit LogWriter(std::shared_ptr<spdlog::logger> logger);

    std::shared_ptr<spdlog::logger> logger;
};
