/*
 * Bakes the YAML documents of the content folders in one job. The job first gathers the templates
 * into a library, because a tree may be expanded from templates that lie in other files, and then
 * goes through the files, multiplies each listed document and bakes every copy. A document with a
 * type is checked against that type and written without its header fields. Any other is expanded
 * with the library, built once as a trial and written in its expanded form.
 */
#include "bake/BakeDocuments.h"

#include "engine/core/Format.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TemplateBuilder.h"

namespace hexfief {
namespace {

constexpr std::string_view kTemplateFolders[] = {"templates", "panels"};
constexpr std::string_view kOtherFolders[] = {"scenes", "timelines", "trees", "data"};

// Both header fields are erased before the check, so the type sees only its own fields. The
// address must therefore come from the untouched document.
BakedDocument BakeData(const Json& document, Reader& reader) {
    const DataType* type = DataType::Find(reader.Read<std::string>(document["type"]));
    if (!type) reader.Fail("unknown type " + document["type"].dump());
    Json fields = document;
    fields.erase("type");
    fields.erase("address");
    type->check(fields, reader);
    return {std::string(type->kind), TemplateLibrary::AddressOf(document), std::move(fields)};
}

void BakeDocuments(Baker& baker) {
    std::vector<FilePath> files;
    for (const auto& folders : {std::span<const std::string_view>(kTemplateFolders), {kOtherFolders}}) {
        for (const std::string_view folder : folders) std::ranges::copy(baker.Files(folder), std::back_inserter(files));
    }
    baker.GameJob("documents", files, [files, content = baker.Content()](BakeJob& job) {
        const auto library =
            LoadTemplateLibrary(content, [&](const ContentError& error) { job.Error({}, error.what()); });
        const auto bake = [&](const Json& document, std::string_view treeKind) {
            const auto baked = BakeDocument(document, treeKind, library, job.MakeReader());
            if (baked) job.WriteData(baked->kind, baked->address, baked->json);
        };
        for (const FilePath& file : files) {
            // For scenes/town/gate.yaml under the content folder the first part is "scenes", so
            // files in nested folders count as scenes too.
            const bool isScene = *file.lexically_relative(content).begin() == "scenes";
            job.Try([&] {
                for (const Json& listed : LoadYaml(file)) {
                    for (const Json& document : TemplateLibrary::Multiply(listed)) {
                        // Each copy has a Try of its own inside the one for the file, so that a
                        // faulty copy does not take the rest of its file with it.
                        job.Try([&] { bake(document, isScene ? Scenes::kKind : Prefab::kKind); });
                    }
                }
            });
        }
    });
}

HEXFIEF_BAKE_STEP(BakeDocuments);

}  // namespace

TemplateLibrary LoadTemplateLibrary(const FilePath& content, const std::function<void(const ContentError&)>& onError) {
    TemplateLibrary library;
    for (const std::string_view folder : kTemplateFolders) {
        for (const FilePath& file : FilesUnder(content / folder, ".yaml")) {
            try {
                for (const Json& listed : LoadYaml(file)) {
                    for (const Json& document : TemplateLibrary::Multiply(listed)) {
                        // These folders may also hold data assets, which have a type and are no
                        // templates.
                        if (!document.contains("type")) library.Add(document);
                    }
                }
            } catch (const ContentError& error) {
                // An error ends the reading of its own file only: templates added from it before
                // the error stay, and the next file follows.
                onError(error);
            }
        }
    }
    return library;
}

std::optional<BakedDocument> BakeDocument(const Json& document, std::string_view treeKind,
                                          const TemplateLibrary& library, Reader reader) try {
    reader.At(document);
    if (document.contains("type")) return BakeData(document, reader);
    if (document.value("abstract", false)) return std::nullopt;
    Json tree = library.Expand(document);
    // Building the tree is the check, and the result is destroyed at once. What gets written is
    // the expanded JSON.
    Destroy(TemplateBuilder::Build(tree, reader));
    Global<World>().DestroyDoomed();
    return BakedDocument{std::string(treeKind), TemplateLibrary::AddressOf(document), std::move(tree)};
} catch (const Json::exception& error) {
    throw ContentError(Where(document), error.what());
}

}  // namespace hexfief
