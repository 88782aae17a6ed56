#pragma once

#include "drive/Driver.h"
#include "engine/core/Json.h"

namespace CLI {
class App;
}

namespace hexfief {

/// A command of hexfief-drive, made known by `HEXFIEF_DRIVE_COMMAND` in its source file.
class Command {
public:
    struct Entry {
        std::string name;
        std::string summary;
        std::unique_ptr<Command> (*make)();
    };
    static std::vector<Entry>& All() {
        static std::vector<Entry> entries;
        return entries;
    }

    virtual ~Command() = default;

    /// Binds the command's own flags to its fields.
    virtual void AddFlags(CLI::App& /*flags*/) {}
    /// Whether it plays from a new game's start, and so needs a data folder without a save.
    virtual bool StartsNewGame() const { return false; }
    /// Plays the game, which has just been started, and fills in the report. False, an exception and any error line in
    /// the log are failures.
    virtual bool Run(Driver& driver, Json& report) = 0;
};

#define HEXFIEF_DRIVE_COMMAND(Type, name, summary)                                                    \
    [[maybe_unused]] static const bool kRegistered##Type =                                            \
        (Command::All().push_back(                                                                    \
             {name, summary, []() -> std::unique_ptr<Command> { return std::make_unique<Type>(); }}), \
         true)

}  // namespace hexfief
