/*
 * Reads the command line, runs the Baker on the content folder and prints its errors to stderr.
 * The exit status is 0 without errors and 1 otherwise.
 */
#include <CLI/CLI.hpp>

#include "bake/Baker.h"

int main(int argc, char** argv) try {
    hexfief::Baker::Options options;
    bool keepGoing = false;
    CLI::App flags("Checks Hexfief's content and turns it into the files that the game reads.", "hexfief-bake");
    flags.add_option("content", options.content, "The content folder")->required()->check(CLI::ExistingDirectory);
    flags.add_option("build", options.build, "The folder that gets share/hexfief")->required();
    flags.add_option("--sheets", options.sheets, "Write contact sheets of every sprite, model and figure here");
    flags.add_flag("--force", options.force, "Bake what is up to date too");
    flags.add_flag("--keep-going", keepGoing, "Report errors, but succeed");
    // Returns from main at once on bad flags or --help, so nothing is baked then.
    CLI11_PARSE(flags, argc, argv);
    options.content = std::filesystem::canonical(options.content);

    const auto errors = hexfief::Baker(options).Run();
    for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
    // keepGoing forgives the errors that Run returns; an exception still ends in status 1 below.
    return errors.empty() || keepGoing ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "hexfief-bake: {}\n", error.what());
    return 1;
}
