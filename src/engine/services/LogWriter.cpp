/*
 * Passes log lines to an spdlog logger that writes to standard error or a rotating file. Console
 * and File choose the sink, the constructor sets format and flushing, and Attach subscribes a copy
 * of the writer, which shares the logger and keeps it alive.
 */
#include "engine/services/LogWriter.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>

LogWriter::LogWriter(std::shared_ptr<spdlog::logger> logger) : logger(std::move(logger)) {
    this->logger->set_pattern("%Y-%m-%d %T.%e %^%l%$: %v");
    this->logger->set_level(spdlog::level::trace);
    // Trace is the lowest level, so each line is flushed as it is written.
    this->logger->flush_on(spdlog::level::trace);
    // A full disk is reported once, by the save, and not again for every line.
    this->logger->set_error_handler([](const std::string&) {});
}

LogWriter LogWriter::Console() {
    return LogWriter(std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_color_sink_st>()));
}

LogWriter LogWriter::File(const std::filesystem::path& path, std::size_t sizeLimit) {
    auto logger = std::make_shared<spdlog::logger>("");
    try {
        logger->sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(path.string(), sizeLimit, 1));
    } catch (const spdlog::spdlog_ex& error) {
        // The logger is left without a sink, and Write then puts out nothing.
        Log::Warning("No log file is kept: {}", error.what());
    }
    return LogWriter(std::move(logger));
}

void LogWriter::Write(LogLevel level, std::string_view message) const {
    using namespace spdlog::level;
    // Indexed by the number of the LogLevel, so the order must match that enum.
    static constexpr std::array Levels{trace, trace, debug, info, warn, err, critical, off};
    logger->log(Levels.at(static_cast<std::size_t>(level)), spdlog::string_view_t(message));
}

Subscription LogWriter::Attach() const {
    return Log::Written().Subscribe(
        [writer = *this](LogLevel level, std::string_view message) { writer.Write(level, message); });
}
