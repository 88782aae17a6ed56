/*
 * Writes each shader as one self-contained text with its includes filled in. A .comp file becomes
 * a compute shader; a .frag file is paired with a vertex shader. Files ending in .vert or .glsl
 * are inputs of the job but yield nothing by themselves.
 */
#include <regex>

#include "bake/Baker.h"
#include "engine/render/Shader.h"

namespace hexfief {
namespace {

/// The file's text with each `#include "name"` replaced by that file of the shader folder.
std::string Expand(const FilePath& folder, const FilePath& file, int depth = 0) {
    constexpr int kDeepest = 8;
    static const std::regex include(R"re(#include "([^"]+)")re");
    if (depth > kDeepest) throw ContentError(file.string(), "includes itself");
    std::string text = ReadFile(file).value();
    // Each round replaces the first include left. The text put in has its own includes filled in
    // already, so the loop ends once the file's own are used up. Names are looked up in the shader
    // folder, even for a file in a subfolder.
    for (std::smatch match; std::regex_search(text, match, include);) {
        const FilePath included = folder / match.str(1);
        if (!exists(included)) throw ContentError(file.string(), "there is no '" + match.str(1) + "' to include");
        text.replace(match.position(), match.length(), Expand(folder, included, depth + 1));
    }
    return text;
}

void BakeShaders(Baker& baker) {
    std::vector<FilePath> files;
    for (const auto extension : {".frag", ".vert", ".comp", ".glsl"}) {
        std::ranges::copy(baker.Files("shaders", extension), std::back_inserter(files));
    }
    baker.Job("shaders", files, [files, folder = baker.Content() / "shaders"](BakeJob& job) {
        for (const FilePath& file : files) {
            const std::string address = file.lexically_relative(folder).replace_extension();
            if (file.extension() == ".comp") job.WriteData(Shader::kKind, address, {{"compute", Expand(folder, file)}});
            if (file.extension() != ".frag") continue;
            const FilePath ownVertex = FilePath(file).replace_extension(".vert");
            // A .vert file of the same name beside the fragment shader comes first; without one,
            // screen.vert is used.
            const FilePath vertex = exists(ownVertex) ? ownVertex : folder / "screen.vert";
            job.WriteData(Shader::kKind, address,
                          {{"vertex", Expand(folder, vertex)}, {"fragment", Expand(folder, file)}});
        }
    });
}

HEXFIEF_BAKE_STEP(BakeShaders);

}  // namespace
}  // namespace hexfief
