/*
 * Runs driver scripts against a small canvas of buttons and compares what they print, or why they
 * fail, with what is expected. Each button adds its place among its siblings to a string, so the
 * order of taps can be read from it. The canvas is built in the driver's start function, so a
 * script's `restart` builds it again.
 */
#include "drive/Script.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "support/AppTest.h"

namespace hexfief {
namespace {

using testing::HasSubstr;

class ScriptTest : public AppTest {
protected:
    ScriptTest() {
        driver.start = [this] {
            const auto root = Spawn(R"(
              name: Root
              components: {Canvas: }
              children:
                - {name: Covered, include: widgets/Button}
                - {name: Lid, include: widgets/Panel}
                - {name: Go, include: widgets/Button, with: {text: First}, rect: {anchor: top-left}}
                - {name: Go, include: widgets/Button, with: {text: Second try}, rect: {anchor: top-right}})");
            for (const auto& button : root->GetAllInChildren<Button>()) {
                // The children count from 0, so the two called Go add 2 and 3. The string belongs
                // to the test and not to the canvas, and so outlives a restart.
                button->clicked.Connect(root, [this, button] { clicks += ToText(button->Object().SiblingIndex()); });
            }
        };
        driver.start();
    }

    /// What the script prints, or why it fails.
    std::string Play(const std::string& text) try {
        std::istringstream script(text);
        std::ostringstream out;
        RunScript(driver, script, out);
        return out.str();
    } catch (const DriveError& error) {
        // A failure comes back as text like any output, so one matcher serves both.
        return error.what();
    }

    std::string clicks;
};

TEST_F(ScriptTest, TapsByPointPathAndTextThroughARestart) {
    EXPECT_EQ(Play("# a note\n\ntap 20 20\ntap-ui Root/Go#1\npause\nrestart\ntap-ui Go\ntap-ui Second try\n"), "");
    // The point 20 20 hits the first Go in the top left corner and `Go#1` the second, giving 23.
    // After the restart the plain name finds the first and the label the second, giving 23 again.
    EXPECT_EQ(clicks, "2323");
    EXPECT_THAT(Play("ui"), testing::AllOf(HasSubstr("text   Root/Go#1/Label \"Second try\"\n"),
                                           HasSubstr("button Root/Covered at 640 360 covered\n")));
}

TEST_F(ScriptTest, FailsWithTheLineAndTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait 0\njump", "line 2 (jump): there is no such step"},
        {"tap 1", "expected a number"},
        {"wait 1 2", "one word too many"},
        {"tap-ui Lid/Go", "nothing called 'Lid/Go' is shown"},
        {"tap-ui Covered", "would reach Root/Lid"},
        {"until PanelMap 0.1", "PanelMap did not open"},
    };
    for (const auto& [script, reason] : cases) EXPECT_THAT(Play(script), HasSubstr(reason));
    // A step that fails must not have tapped anything, not even the lid over the covered button.
    EXPECT_EQ(clicks, "");
}

}  // namespace
}  // namespace hexfief
