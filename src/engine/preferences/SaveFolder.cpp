#include "engine/preferences/SaveFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

std::filesystem::path SaveFolder::Default() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/') {
        return std::filesystem::path(data) / "quarnel";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local/share/quarnel";
}

SaveFolder::SaveFolder(std::filesystem::path folder) : path(std::move(folder)) {
    // A limit on file sizes is to fail the write, as a full disk does, and not to end the process.
    std::signal(SIGXFSZ, SIG_IGN);

    // A folder that cannot be made is no reason not to play: the player is told when saving fails.
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);

    // The lock is on the folder itself, so it also works where nothing can be written.
    descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error(fmt::format("Another game is already running with the save in {}", path.string()));
    }
}

SaveFolder::~SaveFolder() {
    if (descriptor >= 0) {
        close(descriptor);
    }
}
