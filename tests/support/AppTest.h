#pragma once

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "drive/TempFolder.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scenes.h"

namespace hexfief {

/// The project's own folder.
FilePath SourceFolder();

/// A headless app on the baked content, with a fresh data folder, a fixed seed and no scene.
/// An error line that the test does not take fails it.
class AppTest : public testing::Test {
protected:
    AppTest();
    ~AppTest() override;

    void Step(int frames = 1) { driver.Step(frames); }
    void Wait(float seconds) { driver.Wait(seconds); }
    /// Steps until the condition holds; false after that many seconds.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 30) {
        return driver.Until(condition, seconds);
    }
    /// Quits, and starts an app without a scene on the same data folder, with `options`.
    void RestartApp();
    /// Ends the app as the system kills it: the data folder keeps what the last frame wrote, and nothing is saved on
    /// the way out. No app is left.
    void KillApp();

    /// Bakes YAML documents for this run: templates, which may include the game's, and data assets.
    void AddContent(const std::string& yaml, std::string_view treeKind = Prefab::kKind);
    void AddScene(const std::string& yaml) { AddContent(yaml, Scenes::kKind); }
    /// Bakes one template and instantiates it.
    Ref<GameObject> Spawn(const std::string& yaml, Ref<GameObject> parent = {});

    /// Whether an error line held that text. Such lines are forgiven.
    bool TakeError(std::string_view text);
    /// Whether a line of any level held that text.
    bool Logged(std::string_view text) const;

    TempFolder dataFolder;
    AppOptions options;
    std::unique_ptr<App> app;
    /// Taps, drags and reads the UI.
    Driver driver{app};

private:
    std::string Bake(const std::string& yaml, std::string_view treeKind);

    Log::Sink outerSink;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
};

}  // namespace hexfief
