#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Material.h"

namespace hexfief {

/// A program from content/shaders; a field holds one as `Asset<Shader>`. It is compiled on first use, once for each
/// pass number, which its source sees as `PASS`. Uniforms take their values by name from the material given, else from
/// `Global<Material>()`, else they are zero. A source that does not compile throws with the driver's message.
class Shader {
public:
    static constexpr std::string_view kKind = "shader";
    static std::shared_ptr<const Shader> Load(const std::string& address);

    struct Source {
        std::string vertex, fragment, compute;
    };

    Shader(std::string name, Source source);
    ~Shader();

    /// Makes it the program that draws; for the render module alone.
    void Use(const Material& material, int pass = 0) const;

    /// Whether this is a compute shader with that function (which `#define CSMain main` makes its entry).
    bool HasKernel(std::string_view kernel) const;
    Vec3i WorkGroupSize() const;
    /// Runs a compute shader. What it wrote is seen by all that follows.
    void Dispatch(const Material& material, Vec3i groups) const;

private:
    class Program;
    Program& Compiled(int pass) const;

    std::string name;
    Source source;
    mutable std::map<int, std::unique_ptr<Program>> programs;
};

}  // namespace hexfief
