/*
 * Runs one drive command from the command line: reads the flags, plays the chosen subcommand in an
 * app of its own, prints the report as JSON and turns its "ok" into the exit code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/Command.h"
#include "drive/TempFolder.h"
#include "engine/core/Format.h"
#include "engine/storage/SaveStore.h"
#include "game/player/StartGame.h"

namespace {

using namespace hexfief;

/// Plays from the app's start to its end, so that errors while quitting count too.
Json Play(Command& command, AppOptions options) {
    // Declared outside the lambda, so it is still collecting while the driver and the app are
    // destroyed, and is read only after that.
    const ErrorLog errors;
    Json report = {{"ok", false}};
    bool passed = false;
    Guard([&] {
        // Never the player's own save.
        std::optional<TempFolder> scratch;
        // The folder is declared before the app and so outlives it, as locals are destroyed in
        // reverse order.
        if (options.dataDir.empty()) options.dataDir = scratch.emplace().Path();
        if (command.StartsNewGame() && std::filesystem::exists(options.dataDir / SaveStore::kFileName)) {
            throw DriveError(
                Format("{0} holds a save already, and this command plays a new game: give it an empty "
                       "folder, or none",
                       options.dataDir.string()));
        }
        auto app = std::make_unique<App>(options);
        Driver driver(app);
        driver.start = StartGame;
        driver.start();
        passed = command.Run(driver, report);
    });
    // A command that passed still fails the run if any error was logged.
    report["ok"] = passed && errors.Lines().empty();
    report["errors"] = errors.Lines();
    return report;
}

}  // namespace

int main(int argc, char** argv) {
    AppOptions options{.headless = true, .seed = 1, .language = "en"};
    std::pair size{options.size.x, options.size.y};
    CLI::App flags("Plays Hexfief without a person, and ends with one line of JSON.", "hexfief-drive");
    // Exactly one subcommand is required, which lets front() be used below. Fallthrough is set
    // before the subcommands are added because they inherit it, and it allows the shared flags
    // after a subcommand's name.
    flags.require_subcommand(1)->fallthrough();
    flags.add_option("--data-dir", options.dataDir, "Folder for the save (default: a fresh one, removed afterwards)");
    flags.add_option("--seed", options.seed, "The same seed and steps give the same game (default: 1)");
    flags.add_option("--lang", options.language, "The device's language")->check(CLI::IsMember({"en", "ko"}));
    flags.add_option("--size", size, "Screen size")->delimiter('x')->type_name("WxH")->check(CLI::Range(240, 8192));

    std::map<std::string, std::unique_ptr<Command>> commands;
    for (const auto& [name, summary, make] : Command::All()) {
        (commands[name] = make())->AddFlags(*flags.add_subcommand(name, summary));
    }
    // Returns from main on a bad flag or on --help, so no report is printed then.
    CLI11_PARSE(flags, argc, argv);
    options.size = {size.first, size.second};

    const Json report = Play(*commands.at(flags.get_subcommands().front()->get_name()), options);
    // Flushed, as a sanitizer may end the process after main returns.
    std::cout << report.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    return report["ok"] ? 0 : 1;
}
