#pragma once

#include "engine/di/Installer.h"
#include "engine/services/LogWriter.h"

#include <optional>

// Somewhere for the log's lines to go.
class Appender : public DataAsset {
public:
    virtual void Log(LogLevel level, std::string_view message) = 0;
};

// Writes to a size-capped file in the save folder, which it opens with the first line.
class FileAppender : public Appender {
public:
    void Describe(Fields& fields) override;
    void Log(LogLevel level, std::string_view message) override;

private:
    std::string filePath = "Log.txt";
    std::optional<LogWriter> writer;
    bool opened = false;
};

// Writes to the console, unless the launch options keep it quiet.
class EngineConsoleAppender : public Appender {
public:
    void Log(LogLevel level, std::string_view message) override;

private:
    LogWriter writer = LogWriter::Console();
};

// Sets the log's level, unless the command line has, and sends the log to the appenders for the rest of the run.
class LoggingInstaller : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    // The game writes to the engine's log too, so these are all the lines there are.
    static auto& EngineLog() { return Log::Written(); }
    void OnLog(LogLevel level, std::string_view message) const;

    LogLevel logLevel = LogLevel::Info;
    bool catchEngineLogs = true;
    std::vector<Appender*> appenders;
};
