/*
 * Registers one job that turns the drawings in the stages folder into baked prefabs. Each file is
 * read into a StagePlan, checked against the tables, turned into a template document and baked
 * with the template library.
 */
#include "bake/BakeDocuments.h"
#include "bake/stages/StagePlan.h"
#include "engine/scene/Prefab.h"

namespace hexfief {
namespace {

void BakeStages(Baker& baker) {
    const auto stageFiles = baker.Files("stages");
    if (stageFiles.empty()) return;
    std::vector<FilePath> inputs = stageFiles;
    // Stages are built from templates and table rows, so these files count as inputs too.
    for (const char* folder : {"templates", "tables"})
        std::ranges::copy(baker.Files(folder), std::back_inserter(inputs));

    baker.GameJob("stages", inputs, [stageFiles, content = baker.Content()](BakeJob& job) {
        // Faults in the templates are reported by their own job.
        const auto library = LoadTemplateLibrary(content, [](const ContentError&) {});
        const StageSources sources(content, job.MakeReader());
        for (const FilePath& file : stageFiles) {
            // The legend is in the same folder but is no stage; StageSources has read it.
            if (file.filename() == StageSources::kLegendFile) continue;
            job.Try([&] {
                const auto plan = StagePlan::Read(LoadYaml(file).at(0), sources, job.MakeReader());
                job.Try([&] { plan.Check(sources.tables); });
                const auto baked = BakeDocument(plan.ToDocument(), Prefab::kKind, library, job.MakeReader(plan.where));
                job.WriteData(baked->kind, baked->address, baked->json);
            });
        }
    });
}

HEXFIEF_BAKE_STEP(BakeStages);

}  // namespace
}  // namespace hexfief
