/*
 * Bakes the models into meshes, and sets of their portraits into atlases. One job writes a mesh
 * for every address in the library; each set in pictures.yaml gets a job that picks its models,
 * builds their meshes anew and draws them in the set's colours. A portrait job does not depend on
 * the meshes that the first job writes.
 */
#include "bake/Baker.h"
#include "bake/ModelLibrary.h"
#include "bake/ModelPortrait.h"
#include "bake/Pictures.h"

namespace hexfief {
namespace {

/// The models of a set by their labels: those that it lists, or else all of its file.
std::map<std::string, std::string> Sitters(const ModelLibrary& library, const Json& set) {
    // The slash keeps a set from "units" away from the models of "units2", and its length is cut
    // off with the folder to leave the label.
    const std::string folder = set.at("from").get<std::string>() + "/";
    std::map<std::string, std::string> sitters;
    if (set.contains("only")) {
        // Here the label is free to differ from the model's key.
        for (const auto& [label, key] : Entries(set["only"]))
            sitters[std::string(label)] = folder + key.get<std::string>();
        return sitters;
    }
    for (const std::string& address : library.Addresses()) {
        if (address.starts_with(folder)) sitters[address.substr(folder.size())] = address;
    }
    return sitters;
}

std::vector<Picture> DrawPortraits(const ModelLibrary& library, const Json& set) {
    const Palette& colors = library.Colors();
    const PortraitStyle style{.size = set.at("size"),
                              .faction1 = colors.at(set.at("faction")).color,
                              .faction2 = colors.at(set.at("banner")).color,
                              .outline = colors.at("ink").color};
    std::vector<Picture> pictures;
    for (const auto& [label, address] : Sitters(library, set)) {
        std::vector<Solid> solids = library.Solids(address);
        // The base joins the model's solids before the mesh is built, so both are drawn as one.
        if (set.contains("base")) std::ranges::move(library.Solids(set["base"]), std::back_inserter(solids));
        pictures.push_back({.name = set.value("prefix", "") + label + set.value("suffix", ""),
                            .bitmap = DrawPortrait(BuildMesh(solids, colors), style)});
    }
    return pictures;
}

void BakeModels(Baker& baker) {
    const FilePath folder = baker.Content() / "models";
    const std::vector<FilePath> inputs = baker.Files("models");
    if (inputs.empty()) return;

    // Each job reads the sources for itself, as YAML nodes cannot be shared between threads.
    baker.Job("models", inputs, [folder](BakeJob& job) {
        const ModelLibrary library(folder);
        for (const std::string& address : library.Addresses()) {
            // A Try for each address, so that a model that fails does not hold back the others.
            job.Try([&] {
                job.Write(Model::kKind, address, BuildMesh(library.Solids(address), library.Colors()).ToBytes());
            });
        }
    });

    // Read while the jobs are being set up, because each set needs a job of its own.
    const Json sets = LoadYaml(folder / "pictures.yaml").at(0);
    for (const auto& [key, set] : Entries(sets)) {
        const std::string name(key);
        // The job gets its own copies of the name and the set, as it may run after `sets` is gone.
        baker.Job("models/" + name, inputs, [&baker, folder, name, set = Json(set)](BakeJob& job) {
            job.MakeReader(Where(set))
                .Expect(set, {"prefix", "suffix", "from", "only", "base", "size", "faction", "banner", "sheetOnly"});
            const bool isBaked = !set.value("sheetOnly", false);
            // A set meant only for a contact sheet is not drawn at all when no sheets are wanted.
            if (!isBaked && baker.Sheets().empty()) return;
            const std::vector<Picture> pictures = DrawPortraits(ModelLibrary(folder), set);
            if (isBaked) WriteAtlas(job, name, pictures, PageFormat::Compact);
            if (!baker.Sheets().empty()) ContactSheet(pictures).SavePng(baker.Sheets() / (name + ".png"));
        });
    }
}

HEXFIEF_BAKE_STEP(BakeModels);

}  // namespace
}  // namespace hexfief
