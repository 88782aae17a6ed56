#pragma once

#include <istream>
#include <ostream>
#include <sstream>

#include "drive/Driver.h"

namespace hexfief {

/// The words of a script's line after the step's name. Each getter takes the next, and throws when it is not there.
class StepArguments {
public:
    explicit StepArguments(const std::string& text) : words(text) {}

    float Number();
    std::string Word();
    /// All that is left, which may hold spaces.
    std::string Rest();
    /// Written as in a screenshot, in pixels from the top left.
    Vec2 Point();
    bool IsEmpty();

private:
    std::istringstream words;
};

/// Plays one step a line; blank lines and those that begin with # are skipped. What the steps report goes to `out`.
/// Throws at the first step that fails, naming its line.
void RunScript(Driver& driver, std::istream& script, std::ostream& out);

/// One line for each step.
std::string ScriptUsage();

}  // namespace hexfief
