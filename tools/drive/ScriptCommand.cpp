/*
 * Plays a script from a named file or the standard input through RunScript, with the steps' output
 * going to the standard output.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "drive/Command.h"
#include "drive/Script.h"

namespace hexfief {
namespace {

class ScriptCommand final : public Command {
    void AddFlags(CLI::App& flags) override {
        flags.add_option("file", file, "The script, or - for the standard input")->required();
        flags.footer(ScriptUsage());
    }

    bool Run(Driver& driver, Json&) override {
        std::ifstream script;
        if (file != "-") script.open(file);
        // For "-" the stream was never opened and so has not failed; only a file that would not
        // open throws.
        if (!script) throw DriveError("cannot read " + file);
        RunScript(driver, file == "-" ? std::cin : script, std::cout);
        return true;
    }

    std::string file;
};

HEXFIEF_DRIVE_COMMAND(ScriptCommand, "script", "Plays a script, one step a line");

}  // namespace
}  // namespace hexfief
