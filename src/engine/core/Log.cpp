/*
 * Formats a line and raises it on one process-wide event; listeners must copy text they keep.
 */
#include "engine/core/Log.h"

Event<LogLevel, std::string_view>& Log::Written() {
    static Event<LogLevel, std::string_view> written;
    return written;
}

void Log::Emit(LogLevel severity, fmt::string_view format, fmt::format_args args) {
    Written().Raise(severity, fmt::vformat(format, args));
}
