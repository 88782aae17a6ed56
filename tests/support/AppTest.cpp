/*
 * Gives a test a running app and judges what it logged. The constructor puts its own sink in place
 * of the outer one before the app starts, so lines from start-up on land in two lists, one for all
 * levels and one for errors. Restarting and killing replace or end the app over the same data
 * folder. YAML from a test passes through one baking routine, which spawning then loads from. The
 * destructor ends the app, hands the sink back and checks the errors left.
 */
#include "support/AppTest.h"

#include "bake/BakeDocuments.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"

namespace hexfief {

FilePath SourceFolder() { return ProgramFolder().parent_path() / "source"; }

AppTest::AppTest() {
    outerSink = Log::SetSink([this](LogLevel level, std::string_view line) {
        lines.emplace_back(line);
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    options = {.dataDir = dataFolder.Path(), .headless = true, .seed = 1, .language = "en"};
    // Whatever a test without an app left behind.
    ResetGlobals();
    RestartApp();
}

AppTest::~AppTest() {
    // The app goes first, while the sink still listens, so an error logged as it shuts down counts
    // too.
    app.reset();
    Log::SetSink(std::move(outerSink));
    // This drops repeats that follow one another, so an error logged every frame is shown once.
    errors.erase(std::unique(errors.begin(), errors.end()), errors.end());
    EXPECT_THAT(errors, testing::IsEmpty()) << "unexpected error lines";
}

void AppTest::RestartApp() {
    // The old app must be gone before the new one is built; assigning alone would build the new
    // one first.
    app.reset();
    app = std::make_unique<App>(options);
}

void AppTest::KillApp() {
    namespace fs = std::filesystem;
    // The files are read before the app ends, since quitting saves over them. Afterwards the
    // folder is emptied, which also removes files that quitting added, and the copies are written
    // back.
    std::vector<std::pair<FilePath, std::string>> written;
    for (const auto& entry : fs::recursive_directory_iterator(dataFolder.Path())) {
        if (entry.is_regular_file()) written.emplace_back(entry.path(), ReadFile(entry.path()).value());
    }
    app.reset();
    for (const auto& entry : fs::directory_iterator(dataFolder.Path())) fs::remove_all(entry.path());
    for (const auto& [path, bytes] : written) WriteFile(path, bytes);
}

std::string AppTest::Bake(const std::string& yaml, std::string_view treeKind) {
    static const TemplateLibrary shipped = LoadTemplateLibrary(SourceFolder() / "content", [](const ContentError&) {});
    std::vector<Json> documents;
    for (const Json& listed : ParseYaml(yaml, "test")) {
        std::ranges::move(TemplateLibrary::Multiply(listed), std::back_inserter(documents));
    }
    // Templates are registered in a pass of their own before anything is baked, so a document may
    // include one that comes later in the same YAML.
    TemplateLibrary& library = Global<TemplateLibrary>();
    library.FallBackOn(shipped);
    for (const Json& document : documents) {
        if (!document.contains("type") && treeKind == Prefab::kKind) library.Replace(document);
    }
    for (const Json& document : documents) {
        const auto baked = BakeDocument(document, treeKind, library, Reader());
        if (baked) Assets::Put(baked->kind, baked->address, ToCbor(baked->json));
    }
    // The last document stands for the whole text, which must therefore hold at least one.
    return TemplateLibrary::AddressOf(documents.back());
}

void AppTest::AddContent(const std::string& yaml, std::string_view treeKind) { Bake(yaml, treeKind); }

Ref<GameObject> AppTest::Spawn(const std::string& yaml, Ref<GameObject> parent) {
    const std::string address = Bake(yaml, Prefab::kKind);
    // A test may spawn the same name twice with other content, so a template loaded earlier under
    // this address is let go first.
    ReleaseTemplate(address);
    return Instantiate(LoadTemplate(address), parent);
}

bool AppTest::TakeError(std::string_view text) {
    return std::erase_if(errors, [text](const std::string& line) { return Contains(line, text); }) > 0;
}

bool AppTest::Logged(std::string_view text) const {
    return std::ranges::any_of(lines, [text](const std::string& line) { return Contains(line, text); });
}

}  // namespace hexfief
