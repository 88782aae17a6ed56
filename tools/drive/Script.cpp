/*
 * Runs a text script against the driver: the first word of a line is looked up in a table of
 * steps, and the step's function takes its own arguments from the words that follow. The parser is
 * shared through a Turn, so whatever a step leaves unread is still there for PlayLine to reject.
 * Points are flipped both on reading and on printing, so a position that the ui step prints can be
 * given to tap as it stands. An error ends the run and is thrown again with its line.
 */
#include "drive/Script.h"

#include "drive/CombatDriving.h"
#include "drive/FieldDriving.h"
#include "drive/MapDriving.h"
#include "drive/PlayerState.h"
#include "engine/core/Format.h"
#include "engine/platform/Screen.h"
#include "game/ui/UIManager.h"

namespace hexfief {
namespace {

/// Between the game's y, which is up, and a picture's.
Vec2 Flipped(Vec2 point) { return {point.x, float(Screen::Size().y) - point.y}; }

// Lives for one line only, as it refers to the parser on PlayLine's stack.
struct Turn {
    Driver& driver;
    StepArguments& arguments;
    std::ostream& out;
};

void PrintUi(const Turn& turn) {
    const UiSurvey survey = UiSurvey::Take();
    for (const Ref<NPanel>& panel : UIManager::OpenPanels()) turn.out << "panel  " << panel->Object().Name() << '\n';
    for (const UiSurvey::Text& text : survey.texts) {
        // Rounding forgives less than half a unit: with a limit of 20, a height of 19.6 would pass
        // and 19.4 would not.
        const bool small = std::round(text.height) < UiSurvey::kMinTextHeight;
        turn.out << fmt::format("text   {} \"{}\"{}{}{}\n", text.path, Replace(text.text, "\n", "\\n"),
                                text.overflows ? " OVERFLOWS" : "",
                                text.missingGlyphs.empty() ? "" : " MISSING " + text.missingGlyphs,
                                small ? fmt::format(" SMALL {:.0f}", text.height) : "");
    }
    for (const UiSurvey::Target& target : survey.targets) {
        const Vec2 point = Flipped(target.center);
        turn.out << fmt::format("button {} at {:.0f} {:.0f}{}{}\n", target.path, point.x, point.y,
                                target.interactable ? "" : " disabled", target.reachable ? "" : " covered");
    }
}

void Until(const Turn& turn) {
    // Read in a statement of its own because C++ leaves the order of a call's arguments open, and
    // the name must be taken before the seconds. Drag and TapOnCell read their first value early
    // for the same reason.
    const std::string panel = turn.arguments.Word();
    turn.driver.UntilPanel(panel, turn.arguments.IsEmpty() ? 30 : turn.arguments.Number());
}

void Drag(const Turn& turn) {
    const Vec2 from = turn.arguments.Point();
    turn.driver.Drag(from, turn.arguments.Point());
}

void TapOnCell(const Turn& turn) {
    const int x = ToInt(turn.arguments.Number());
    TapCell(turn.driver, {x, ToInt(turn.arguments.Number()), 0});
}

void WinField(const Turn& turn) {
    // A lost field counts as a failed step, so the script stops there.
    if (!PlayField(turn.driver)) throw DriveError("the field was lost");
}

struct Step {
    std::string_view name;
    std::string_view usage;
    void (*play)(const Turn&);
};

// PlayLine finds a step here by name and ScriptUsage lists the rows in this order, so a new step
// needs only a row. The functions are plain pointers, so a lambda here cannot capture and gets all
// it needs from the Turn.
constexpr Step kSteps[] = {
    {"wait", "SECONDS", [](const Turn& t) { t.driver.Wait(t.arguments.Number()); }},
    {"until", "PANEL [SECONDS]", Until},
    {"tap", "X Y", [](const Turn& t) { t.driver.Tap(t.arguments.Point()); }},
    {"tap-ui", "PATH", [](const Turn& t) { t.driver.TapUi(t.arguments.Rest()); }},
    {"tap-cell", "COLUMN ROW", TapOnCell},
    {"win-field", "", WinField},
    {"drag", "X1 Y1 X2 Y2", Drag},
    {"press", "X Y", [](const Turn& t) { t.driver.Press(t.arguments.Point()); }},
    {"move", "X Y", [](const Turn& t) { t.driver.MoveTo(t.arguments.Point()); }},
    {"lift", "", [](const Turn& t) { t.driver.Lift(); }},
    {"pinch", "FACTOR", [](const Turn& t) { t.driver.Pinch(t.arguments.Number()); }},
    {"fight-combat", "", [](const Turn& t) { t.out << "combat " << EnumName(FightCombat(t.driver)) << '\n'; }},
    {"pause", "", [](const Turn& t) { t.driver.Pause(); }},
    {"resume", "", [](const Turn& t) { t.driver.Resume(); }},
    {"restart", "", [](const Turn& t) { t.driver.Restart(); }},
    {"screenshot", "FILE", [](const Turn& t) { t.driver.Screenshot(t.arguments.Rest()); }},
    {"ui", "", PrintUi},
    {"state", "", [](const Turn& t) { t.out << PlayerState().dump() << '\n'; }},
};

void PlayLine(Driver& driver, const std::string& line, std::ostream& out) {
    StepArguments arguments(line);
    if (arguments.IsEmpty()) return;
    const std::string name = arguments.Word();
    // Tested on the first word, so both "# note" and "#note" are skipped.
    if (name.starts_with('#')) return;
    const auto step = std::ranges::find(kSteps, name, &Step::name);
    if (step == std::end(kSteps)) throw DriveError("there is no such step");
    step->play({driver, arguments, out});
    // Checked after the step has played, since only the step knows how many words it takes: "wait
    // 1 2" waits a second and then throws over the 2.
    if (!arguments.IsEmpty()) throw DriveError(Format("'{0}' is one word too many", arguments.Word()));
}

}  // namespace

float StepArguments::Number() {
    float number = 0;
    if (!(words >> number)) throw DriveError("expected a number");
    return number;
}

std::string StepArguments::Word() {
    std::string word;
    if (!(words >> word)) throw DriveError("a word is missing");
    return word;
}

std::string StepArguments::Rest() {
    // Needs at least one word. The words are joined by single spaces, so a run of spaces in the
    // script comes out as one.
    std::string rest = Word();
    while (!IsEmpty()) rest += ' ' + Word();
    return rest;
}

Vec2 StepArguments::Point() {
    const float x = Number();
    // On a screen 720 high, "10 20" becomes (10, 700).
    return Flipped({x, Number()});
}

// Skipping blanks first makes trailing spaces count as the end.
bool StepArguments::IsEmpty() { return (words >> std::ws).eof(); }

void RunScript(Driver& driver, std::istream& script, std::ostream& out) {
    int number = 1;
    // Blank lines and comments are counted too, so the number in an error is that of the line in
    // the file.
    for (std::string line; std::getline(script, line); ++number) {
        try {
            PlayLine(driver, line, out);
            // Flushed at once, so that a step's output can be read while the next one is still
            // playing.
            out.flush();
        } catch (const std::exception& error) {
            throw DriveError(Format("line {0} ({1}): {2}", number, line, error.what()));
        }
    }
}

std::string ScriptUsage() {
    std::string usage = "Steps (X and Y are pixels from the top left, as in a screenshot):";
    for (const Step& step : kSteps) usage += fmt::format("\n  {} {}", step.name, step.usage);
    return usage;
}

}  // namespace hexfief
