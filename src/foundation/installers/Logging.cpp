/*
 * Passes the lines of the engine's log on to a list of appenders, which write to a file or to the
 * console. InstallBindings sets the level and starts listening, and from then on OnLog hands each
 * line to the appenders in their listed order.
 */
#include "foundation/installers/Logging.h"

#include "engine/content/Fields.h"
#include "engine/preferences/SaveFolder.h"

void FileAppender::Describe(Fields& fields) {
    fields.Optional("filePath", filePath);
}

void FileAppender::Log(LogLevel level, std::string_view message) {
    // A file that cannot be opened says so in the log, and that line comes back here.
    if (const auto* folder = Engine::Find<SaveFolder>(); folder != nullptr && !std::exchange(opened, true)) {
        // `opened` is already true here, so a line logged during the opening finds no writer and
        // is dropped instead of opening the file again. Without a save folder the flag stays
        // false, and the next line tries again.
        writer = LogWriter::File(folder->Path() / filePath);
    }
    if (writer) {
        writer->Write(level, message);
    }
}

void EngineConsoleAppender::Log(LogLevel level, std::string_view message) {
    if (Engine::Service<LogOverrides>().console) {
        writer.Write(level, message);
    }
}

void LoggingInstaller::Describe(Fields& fields) {
    fields.Optional("logLevel", logLevel);
    fields.Optional("catchEngineLogs", catchEngineLogs);
    fields.Required("appenders", appenders);
}

void LoggingInstaller::InstallBindings(Container& container) {
    Log::SetLevel(Engine::Service<LogOverrides>().level.value_or(logLevel));
    if (catchEngineLogs) {
        container.Listen(EngineLog(), [this](LogLevel level, std::string_view message) { OnLog(level, message); });
    }
}

void LoggingInstaller::OnLog(LogLevel level, std::string_view message) const {
    for (Appender* appender : appenders) {
        appender->Log(level, message);
    }
}
