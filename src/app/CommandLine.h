/*
 * Binds the shared flags to the fields of a LaunchOptions. The values arrive only when the caller
 * parses, so the options must outlive the parse. A flag that is not given leaves its field as it
 * was.
 */
#pragma once

#include "app/Application.h"

#include <CLI/CLI.hpp>

// Adds the options that the game and the playtest driver share.
inline void AddLaunchOptions(CLI::App& commandLine, LaunchOptions& options) {
    commandLine.add_option("--save-dir", options.saveDir, "Folder for the save, the log and the analytics")
        ->type_name("DIR");
    // Each --content takes one folder, so that the list does not swallow the argument after it.
    commandLine
        .add_option("--content", options.content,
                    "Content folder; given again, a file comes from the first that has it")
        ->type_name("DIR")
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory.description(""));
    commandLine
        .add_option("--remote-settings", options.remoteSettings, "File or http(s) address of the remote settings")
        ->type_name("SOURCE");
    commandLine.add_option("--seed", options.seed, "Seed for every roll of the dice")->type_name("N");
    // 1280x720 is split at the x, and the range check applies to each of the two numbers.
    commandLine
        .add_option_function<std::array<int, 2>>(
            "--size", [&options](std::array<int, 2> size) { options.size = {size[0], size[1]}; },
            "Size of the window (default: 1280x720)")
        ->type_name("WxH")
        ->delimiter('x')
        ->check(CLI::Range(200, 8192).description(""));

    // Static, since the callback below uses it after this function has returned.
    static const std::map<std::string, LogLevel> Levels{
        {"debug", LogLevel::Debug}, {"info", LogLevel::Info}, {"warn", LogLevel::Warn}, {"error", LogLevel::Error}};
    // Replaces the whole of options.log, so its other fields go back to their defaults.
    commandLine
        .add_option_function<std::string>(
            "--log-level", [&options](const std::string& name) { options.log = {.level = Levels.at(name)}; },
            "The least severe lines to log")
        ->check(CLI::IsMember(Levels));
}
