/*
 * Turns the command line into one run of a playtest command and prints its outcome as JSON. Each
 * Add function declares a subcommand's options and returns a closure that starts the work. main
 * parses the arguments, which fills those options in, and hands the chosen closure to Run. Run
 * counts errors, and that count decides both the report and the exit status.
 */
#include "app/CommandLine.h"
#include "playtest/Script.h"
#include "playtest/cli/Commands.h"

#include <fstream>
#include <iostream>

namespace {

using Command = std::function<void(const LaunchOptions&, Report&)>;

Command AddScriptCommand(CLI::App& command) {
    // Parsing writes to this string after the function has returned, so the closure shares
    // ownership to keep it alive. The other Add functions do the same with their options.
    const auto path = std::make_shared<std::string>();
    command.add_option("file", *path, "The script, or - for standard input")->required();
    return [path](const LaunchOptions& launch, Report& /*report*/) {
        std::ifstream file(*path);
        // Checked before the game is made, so a wrong path fails early. For "-" the state of the
        // file stream doesn't matter, as the script comes from standard input.
        if (*path != "-" && !file) {
            throw std::runtime_error("Could not read " + *path);
        }
        Playtest game(launch);
        RunScript(game, *path == "-" ? std::cin : file, std::cout);
    };
}

Command AddCampaignCommand(CLI::App& command) {
    const auto options = std::make_shared<CampaignOptions>();
    command.add_option("--until", options->until, "Where to stop")
        ->check(CLI::IsMember({"first-battle", "village", "tutorial", "chapter-2", "chapter-3", "end"}));
    command.add_option("--shots", options->shots, "Folder for a picture of each new screen")->type_name("DIR");
    command.add_option("--kill-every", options->killEvery, "Drop the game at random moments, with this mean")
        ->type_name("SECONDS")
        ->check(CLI::PositiveNumber);
    command.add_flag("--careless", options->careless, "Mix in stray taps");
    return [options](const LaunchOptions& launch, Report& report) {
        Playtest game(launch);
        RunCampaign(game, report, *options);
    };
}

Command AddMonkeyCommand(CLI::App& command) {
    const auto minutes = std::make_shared<float>(10);
    command.add_option("--minutes", *minutes, "Game time spent tapping")->check(CLI::PositiveNumber);
    return [minutes](const LaunchOptions& launch, Report& report) {
        Playtest game(launch);
        RunMonkey(game, report, *minutes);
    };
}

Command AddBenchCommand(CLI::App& command) {
    const auto only = std::make_shared<std::string>();
    command.add_option("--only", *only, "What to measure")->check(CLI::IsMember({"process", "frames", "scenes"}));
    return [only](const LaunchOptions& launch, Report& report) { RunBench(launch, report, *only); };
}

Command AddKillCommand(CLI::App& command) {
    const auto times = std::make_shared<int>(200);
    command.add_option("--times", *times, "Kills, over as many campaigns as that takes")->check(CLI::PositiveNumber);
    // Makes no Playtest here, unlike the script, campaign and monkey commands: RunKills makes its
    // own, some of them in child processes.
    return [times](const LaunchOptions& launch, Report& report) { RunKills(launch, report, *times); };
}

// Runs a command, and prints its report as the last line of output.
bool Run(const Command& command, const LaunchOptions& options) {
    Report report{{"ok", false}, {"errors", 0}};
    int errors = 0;
    const auto fail = [&errors](std::string_view message) {
        std::cerr << "error: " << message << '\n';
        ++errors;
    };
    // Errors that are only logged fail the run too. A command that logs one error and then throws
    // counts two.
    const Subscription log = Log::Written().Subscribe([&fail](LogLevel level, std::string_view line) {
        if (level >= LogLevel::Error) {
            fail(line);
        }
    });
    try {
        command(options, report);
    } catch (const std::exception& error) {
        // An exception becomes one more error instead of leaving Run, so the report is still
        // printed.
        fail(error.what());
    }
    report["ok"] = errors == 0;
    report["errors"] = errors;
    std::cout << report.dump() << '\n';
    return errors == 0;
}

} // namespace

int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape)
    LaunchOptions options;
    CLI::App commandLine("Plays Quarnel by pointer and keys, on a simulated clock.", "quarnel-playtest");
    // Fallthrough lets launch options follow the subcommand's name. Subcommands inherit it when
    // they are added, so it has to be set before them.
    commandLine.require_subcommand(1)->fallthrough();
    AddLaunchOptions(commandLine, options);

    std::map<const CLI::App*, Command> commands;
    const auto add = [&](const char* name, const char* description, Command (*define)(CLI::App&)) {
        CLI::App& subcommand = *commandLine.add_subcommand(name, description);
        commands[&subcommand] = define(subcommand);
    };
    add("script", "Plays a script of steps", AddScriptCommand);
    add("campaign", "Lets a bot play from a new save", AddCampaignCommand);
    add("monkey", "Taps at random, then checks that the bot can go on", AddMonkeyCommand);
    add("kill", "Kills real processes as the bot plays, and audits each save", AddKillCommand);
    add("bench", "Measures start-up, frames, scene changes and memory", AddBenchCommand);
    // Returns from main on bad arguments or a call for help, so then no command runs and no report
    // is printed.
    CLI11_PARSE(commandLine, argc, argv);

    // Exactly one subcommand is required, so after parsing the list has a front, and its address
    // is a key in the map.
    return Run(commands.at(commandLine.get_subcommands().front()), options) ? EXIT_SUCCESS : EXIT_FAILURE;
}
