/*
 * Turns the command line into options, builds the app from them, and runs the game until its loop
 * returns. Standard exceptions from any of these steps end as one line on stderr and exit code 1.
 */
#include <CLI/CLI.hpp>

#include "engine/app/App.h"
#include "game/player/StartGame.h"

int main(int argc, char** argv) try {
    using namespace hexfief;

    AppOptions options;
    // Starts from the default size, so leaving out --size changes nothing; "1280x720" becomes
    // {1280, 720}.
    std::pair size{options.size.x, options.size.y};
    CLI::App flags("Hexfief: walk a hex map under fog, build a domain, and lead its troops.", "hexfief");
    flags.add_option("--data-dir", options.dataDir, "Folder for the save (default: your data folder)");
    flags.add_option("--size", size, "Window size")->delimiter('x')->type_name("WxH")->check(CLI::Range(240, 8192));
    flags.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    flags.add_flag("--debug-console", options.debugConsole, "Show the debug options and the frame rate");
    flags.add_option("--frame-log", options.frameLog, "Write when each frame is shown to this file, for measuring");
    flags.set_version_flag("--version", "Hexfief " + App::Version());
    try {
        flags.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        // Help and version requests arrive here as exceptions, and exit prints their text. Real
        // parse errors pass on to the handler at the end.
        return flags.exit(answered);
    }
    options.size = {size.first, size.second};

    App app(options);
    StartGame();
    app.Run();
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "hexfief: %s\n", error.what());
    return 1;
}
