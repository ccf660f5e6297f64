#pragma once

#include "engine/core/Event.h"

#include <fmt/core.h>

#include <exception>
#include <string_view>

enum class LogLevel { On, Trace, Debug, Info, Warn, Error, Fatal, Off };

// The one log of the process. Lines go to whoever listens to Written(); a line below the level is not even formatted.
class Log {
public:
    static LogLevel Level() { return level; }
    static void SetLevel(LogLevel value) { level = value; }
    static Event<LogLevel, std::string_view>& Written();

    template <class... Args>
    static void Write(LogLevel severity, fmt::format_string<Args...> format, Args&&... args) {
        if (severity >= level) {
            Emit(severity, format, fmt::make_format_args(args...));
        }
    }

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Debug, format, std::forward<Args>(args)...);
    }

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, format, std::forward<Args>(args)...);
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warn, format, std::forward<Args>(args)...);
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, format, std::forward<Args>(args)...);
    }

    // Runs game code on the engine's behalf: an exception ends that call alone, and is logged as an error.
    template <class Action>
    static void Guard(const Action& action) {
        try {
            action();
        } catch (const std::exception& error) {
            Error("{}", error.what());
        }
    }

private:
    static void Emit(LogLevel severity, fmt::string_view format, fmt::format_args args);

    static inline LogLevel level = LogLevel::Info;
};
