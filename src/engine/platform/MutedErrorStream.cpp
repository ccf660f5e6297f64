/*
 * Swaps the descriptor itself, so what C libraries print is caught as well; if opening or
 * duplicating fails, original stays -1 and standard error is left as it was.
 */
#include "engine/platform/MutedErrorStream.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

MutedErrorStream::MutedErrorStream() {
    // Whoever asks for the debug lines wants the drivers' as well.
    const int nowhere = Log::Level() > LogLevel::Debug ? open("/dev/null", O_WRONLY | O_CLOEXEC) : -1;
    if (nowhere < 0) {
        return;
    }
    original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (original >= 0) {
        dup2(nowhere, STDERR_FILENO);
    }
    close(nowhere);
}

MutedErrorStream::~MutedErrorStream() {
    if (original >= 0) {
        dup2(original, STDERR_FILENO);
        close(original);
    }
}
