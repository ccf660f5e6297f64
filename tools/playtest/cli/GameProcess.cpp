/*
 * Runs the game's executable as a child process with its standard error on a pipe, and reads a
 * process's memory use from /proc. The constructor makes the pipe and spawns the child, AwaitLog
 * takes lines from the pipe, and the destructor kills and reaps it.
 */
#include "playtest/cli/GameProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

double MemoryOf(pid_t process, std::string_view line) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string text; std::getline(status, text);) {
        if (text.starts_with(line)) {
            // Skips the name and its colon, then turns kB into megabytes to one decimal: 123456 kB
            // gives 1206 tenths, so 120.6.
            return std::round(std::stod(text.substr(line.size() + 1)) / 102.4) / 10;
        }
    }
    throw std::runtime_error("The game has ended");
}

GameProcess::GameProcess(const LaunchOptions& options) {
    std::vector<std::string> words{std::filesystem::read_symlink("/proc/self/exe").replace_filename("quarnel"),
                                   "--log-level=debug", "--save-dir=" + options.saveDir.string(),
                                   fmt::format("--size={}x{}", options.size.x, options.size.y)};
    for (const std::filesystem::path& folder : options.content) {
        words.push_back("--content=" + folder.string());
    }
    // One more than the words, so that the last pointer stays null and ends the list.
    std::vector<char*> arguments(words.size() + 1);
    std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });

    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw std::runtime_error("Could not make a pipe");
    }
    log.reset(fdopen(ends[0], "r"));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const int failure = posix_spawn(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this end left open here, reading the log would never meet its end once the game is
    // gone.
    close(ends[1]);
    if (failure != 0) {
        throw std::runtime_error("Could not start " + words[0]);
    }
}

GameProcess::~GameProcess() {
    kill(id, SIGKILL);
    waitpid(id, nullptr, 0);
}

// Each call reads on from where the last one stopped, so await texts in the order they are logged.
void GameProcess::AwaitLog(std::string_view text) {
    for (std::array<char, 512> line{}; std::fgets(line.data(), line.size(), log.get()) != nullptr;) {
        if (std::string_view(line.data()).find(text) != std::string_view::npos) {
            return;
        }
    }
    throw std::runtime_error(fmt::format("The game ended before it said \"{}\"", text));
}
