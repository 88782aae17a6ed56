/*
 * Bakes the tables: reads the YAML sources into one TableSet, writes a scrambled file for each row
 * schema and then checks the rows. ReadSources is shared with the stages, which read the same
 * tables through a job of their own.
 */
#include "bake/tables/TableRules.h"
#include "engine/assets/Assets.h"
#include "game/tables/TableFormatter.h"

namespace hexfief {
namespace {

/// "Hero" for Hero.yaml and for every file under Hero/.
std::string TableNameOf(const FilePath& file, const FilePath& folder) {
    return file.lexically_relative(folder).begin()->stem();
}

}  // namespace

void ReadSources(TableSet& set, BakeJob& job, std::vector<FilePath> files, const FilePath& folder) {
    // A table's own file comes before those in its folder.
    std::ranges::sort(files, {}, [&](const FilePath& file) { return std::pair(file.parent_path() != folder, file); });
    const auto schemas = RowSchemas();
    for (const FilePath& file : files) {
        const std::string name = TableNameOf(file, folder);
        const auto schema = std::ranges::find(schemas, name, &RowSchema::Name);
        if (schema == schemas.end()) {
            // An unknown table is reported and the loop goes on, so the other files are still
            // read.
            job.Error(file, "there is no table '" + name + "'");
        } else {
            job.Try([&] { set.Read(*schema, file); });
        }
    }
}

namespace {

void BakeTables(Baker& baker) {
    const auto files = baker.Files("tables");
    // The list and the folder are captured by value, so the job doesn't depend on this function's
    // locals.
    baker.GameJob("tables", files, [files, folder = baker.Content() / "tables"](BakeJob& job) {
        TableSet set(job);
        ReadSources(set, job, files, folder);
        const auto key = Assets::Setting(TableFormatter::kKeySetting).get<std::string>();
        // Goes by schema, not by file, so a table without a source is written too.
        for (const RowSchema& schema : RowSchemas()) {
            const std::string bytes = TableFormatter::Write(schema, set.TableOf(schema));
            job.Write(TableFormatter::kKind, std::string(schema.file), TableFormatter::Scramble(bytes, key));
        }
        // Rows refer to rows of other tables, so the rules can run only after the last source is
        // read.
        CheckTables(set);
    });
}

HEXFIEF_BAKE_STEP(BakeTables);

}  // namespace
}  // namespace hexfief
