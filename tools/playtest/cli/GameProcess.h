#pragma once

#include "app/Application.h"

#include <sys/types.h>

#include <cstdio>

// A line of a process's status that counts memory, such as "VmRSS", in megabytes.
double MemoryOf(pid_t process, std::string_view line);

// The real executable, which runs for as long as this object lives.
class GameProcess {
public:
    explicit GameProcess(const LaunchOptions& options);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    pid_t Id() const { return id; }

    // Waits for the game to log this text. Throws if it ends first.
    void AwaitLog(std::string_view text);

private:
    pid_t id = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> log{nullptr, std::fclose};
};
