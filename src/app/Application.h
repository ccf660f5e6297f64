#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/services/LogWriter.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What the game and the playtest driver both let their user choose.
struct LaunchOptions {
    // The given folders, else the one that ships beside the executable.
    std::vector<std::filesystem::path> ContentFolders() const;

    std::filesystem::path saveDir;
    std::vector<std::filesystem::path> content;
    std::string remoteSettings;
    Vec2Int size{1280, 720};
    std::optional<std::uint64_t> seed;
    LogOverrides log;
};

// One run of the game: an engine with the save, the services and the content. Frames are the caller's to run.
class Application {
public:
    // Throws, with a message for the player, if the game cannot start.
    Application(const LaunchOptions& options, AudioOutput audio);

    // Runs the project's installers and asks for the first scene.
    void Begin();

    Engine engine;

private:
    // Shows what goes wrong before the project has log appenders of its own.
    Subscription earlyConsole;
    // Keeps it for those appenders, such as the log file, which the player may be asked for.
    Subscription earlyRecorder;
    std::vector<std::pair<LogLevel, std::string>> earlyLines;
};
