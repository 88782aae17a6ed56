#include <regex>

#include "bake/BakeDocuments.h"

namespace hexfief {
namespace {

/// The templates that the game clones, by their object's name.
using Trees = std::multimap<std::string, Json>;

/// A list names its items after their template, with a running number or "Empty" appended.
std::string TemplateNameOf(const std::string& item) {
    static const std::regex kSuffix("([0-9]+|Empty)$");
    return std::regex_replace(item, kSuffix, "");
}

bool Follows(const Json& node, std::string_view path, const Trees& trees);

/// Whether `path` goes on from a descendant of the node that has that name.
bool FollowsFrom(const Json& node, const std::string& name, std::string_view path, const Trees& trees) {
    if (!node.contains("children")) return false;
    return std::ranges::any_of(node["children"], [&](const Json& child) {
        return (child.value("name", "") == name && Follows(child, path, trees)) ||
               FollowsFrom(child, name, path, trees);
    });
}

std::pair<std::string, std::string_view> SplitFirst(std::string_view path) {
    const size_t slash = path.find('/');
    return {std::string(path.substr(0, slash)), slash == path.npos ? "" : path.substr(slash + 1)};
}

bool FollowsFromTemplate(const std::string& name, std::string_view path, const Trees& trees) {
    const auto [first, last] = trees.equal_range(name);
    return std::any_of(first, last, [&](const auto& tree) { return Follows(tree.second, path, trees); });
}

bool Follows(const Json& node, std::string_view path, const Trees& trees) {
    if (path.empty()) return true;
    const auto [name, rest] = SplitFirst(path);
    // An item named after its table row, as "farm_0", exists only in play.
    if (name.find('_') != name.npos) return true;
    const std::string item = TemplateNameOf(name);
    return FollowsFrom(node, name, rest, trees) || FollowsFrom(node, item, rest, trees) ||
           FollowsFromTemplate(item, rest, trees);
}

/// Faults in the templates themselves are another job's to report.
Trees LoadTrees(const FilePath& content, const std::vector<FilePath>& files) {
    const auto library = LoadTemplateLibrary(content, [](const ContentError&) {});
    Trees trees;
    for (const FilePath& file : files) {
        try {
            for (const Json& document : LoadYaml(file)) {
                if (document.value("abstract", false) || document.contains("each") || !document.contains("name"))
                    continue;
                trees.emplace(document["name"].get<std::string>(), library.Expand(document));
            }
        } catch (const ContentError&) {
        }
    }
    return trees;
}

/// A tutorial step whose widget is missing silently ends its group, so a renamed button must fail the bake.
void CheckTutorialPaths(Baker& baker) {
    std::vector<FilePath> templates = baker.Files("panels");
    std::ranges::copy(baker.Files("templates"), std::back_inserter(templates));
    std::vector<FilePath> tables = baker.Files("tables/FTUE");
    if (const FilePath file = baker.Content() / "tables/FTUE.yaml"; exists(file)) tables.push_back(file);
    std::vector<FilePath> inputs = templates;
    std::ranges::copy(tables, std::back_inserter(inputs));

    baker.GameJob("tutorial paths", inputs, [templates, tables, content = baker.Content()](BakeJob& job) {
        if (tables.empty()) return;
        const Trees trees = LoadTrees(content, templates);
        for (const FilePath& file : tables) {
            for (const Json& rows : LoadYaml(file)) {
                for (const Json& row : rows) {
                    const std::string path = row.is_object() ? row.value("highlightObj", "") : "";
                    if (!path.starts_with("Panel") && !path.starts_with("Popup")) continue;
                    const auto [panel, rest] = SplitFirst(path);
                    if (!FollowsFromTemplate(panel, rest, trees)) job.Error(Where(row), "there is no widget " + path);
                }
            }
        }
    });
}

HEXFIEF_BAKE_STEP(CheckTutorialPaths);

}  // namespace
}  // namespace hexfief
