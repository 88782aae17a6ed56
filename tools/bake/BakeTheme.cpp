/*
 * Copies the theme document into the baked data and writes each font file it lists as an asset of
 * its own.
 */
#include "bake/Baker.h"
#include "engine/render/text/Font.h"
#include "engine/scene/Theme.h"

namespace hexfief {
namespace {

void BakeTheme(Baker& baker) {
    const FilePath file = baker.Content() / "theme.yaml";
    if (!std::filesystem::exists(file)) return;
    baker.Job("theme", {file}, [file](BakeJob& job) {
        const Json theme = LoadYaml(file).at(0);
        job.WriteData(Theme::kKind, "main", theme);
        // Sounds are only required by name here, so a name that no job provides fails the bake
        // when the jobs are reconciled, at its place in the theme.
        for (const auto& [key, sound] : Entries(theme.at("sounds"))) {
            job.Require("sound", sound.get<std::string>(), Where(theme["sounds"], key));
        }
        for (const auto& [name, path] : Entries(theme.at("fonts"))) {
            const auto bytes = ReadFile(path.get<std::string>());
            if (!bytes) throw ContentError(Where(theme["fonts"], name), "cannot read the font " + path.dump());
            job.Write(Font::kKind, name, *bytes);
        }
    });
}

HEXFIEF_BAKE_STEP(BakeTheme);

}  // namespace
}  // namespace hexfief
