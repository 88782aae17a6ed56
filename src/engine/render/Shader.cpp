/*
 * Turns shader source into linked GL programs, one for each pass number, and feeds them from
 * materials. Loading only reads the text; a pass is compiled when first needed, and its active
 * uniforms and storage blocks are then listed by name. Each `Use` looks up all the listed names
 * again, in the material and then in the global one, and writes zeros or nothing for those not
 * found, so no value of an earlier draw carries over.
 */
#include "engine/render/Shader.h"

#include <fmt/format.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/assets/Assets.h"
#include "engine/render/Gpu.h"
#include "engine/render/Texture.h"

namespace hexfief {
namespace {

// GLSL wants `#version` before all else, so the shader texts must not bring their own. ES gives
// shadow samplers and images no default precision, hence the statements for them.
constexpr std::string_view kPreamble =
    "#version 310 es\n"
    "precision highp float; precision highp int; precision highp sampler2D;\n"
    "precision highp sampler2DShadow; precision highp image2D;\n";

/// The named value as a `T`, from the material or else from the global one; null when neither has it.
template <class T>
const T* Lookup(const Material& material, std::string_view name) {
    const Material::Property* property = material.Find(name);
    // A name that the material holds with another type gives null; the global value is not tried
    // then.
    return std::get_if<T>(property ? property : Global<Material>().Find(name));
}

}  // namespace

/// One linked variant, with what it was found to need.
class Shader::Program {
public:
    Program(const std::string& name, const Source& source, int pass) {
        // Asked for only so that the context is there before the first GL call.
        Global<Gpu>();
        id = glCreateProgram();
        const std::pair<GLenum, const std::string&> stages[] = {{GL_VERTEX_SHADER, source.vertex},
                                                                {GL_FRAGMENT_SHADER, source.fragment},
                                                                {GL_COMPUTE_SHADER, source.compute}};
        std::string log;
        for (const auto& [stage, text] : stages) {
            if (!text.empty())
                log += Attach(stage, fmt::format("{}#define PASS {}\n#line 1\n{}", kPreamble, pass, text));
        }
        glLinkProgram(id);
        // The stages' compile status is not asked for: a stage that failed makes the link fail,
        // and its remarks are already in `log`.
        if (!Parameter(GL_LINK_STATUS)) {
            log += Text([&](GLsizei size, char* text) { glGetProgramInfoLog(id, size, nullptr, text); });
            // A constructor that throws gets no destructor call, so the program is deleted here.
            glDeleteProgram(id);
            throw std::runtime_error(fmt::format("[Shader] {} does not compile: {}", name, log));
        }
        FindUniforms();
        FindBlocks();
    }

    ~Program() {
        if (!Gpu::IsOpen()) return;
        for (const Block& block : blocks) glDeleteBuffers(1, &block.buffer);
        glDeleteProgram(id);
    }

    void Use(const Material& material) const {
        // Must precede `Apply`, whose `glUniform` calls write to the program in use.
        glUseProgram(id);
        for (const Uniform& uniform : uniforms) Apply(uniform, material);
        for (const Block& block : blocks) {
            const auto* bytes = Lookup<Material::Bytes>(material, block.name);
            FillBuffer(GL_SHADER_STORAGE_BUFFER, block.buffer, bytes ? *bytes : Material::Bytes(), GL_STREAM_DRAW);
            glBindBufferBase(GL_SHADER_STORAGE_BUFFER, block.binding, block.buffer);
        }
    }

    GLuint id = 0;

private:
    struct Uniform {
        std::string name;
        GLenum type = 0;
        GLint location = 0;
        /// The texture or image unit.
        GLint unit = 0;
    };
    struct Block {
        std::string name;
        GLuint binding = 0;
        GLuint buffer = 0;
    };

    template <class Fill>
    static std::string Text(Fill fill) {
        // Zeroed, so the result is an empty string if GL writes nothing. Text past 1023 characters
        // is cut off.
        std::array<char, 1024> text{};
        fill(static_cast<GLsizei>(text.size()), text.data());
        return text.data();
    }

    GLint Parameter(GLenum which) const {
        GLint value = 0;
        glGetProgramiv(id, which, &value);
        return value;
    }

    /// Returns the compiler's remarks.
    std::string Attach(GLenum stage, const std::string& text) const {
        const GLuint shader = glCreateShader(stage);
        const char* characters = text.c_str();
        glShaderSource(shader, 1, &characters, nullptr);
        glCompileShader(shader);
        glAttachShader(id, shader);
        // Only marks the shader for deletion: while attached it lives on with the program, so its
        // log can still be read below.
        glDeleteShader(shader);
        return Text([&](GLsizei size, char* log) { glGetShaderInfoLog(shader, size, nullptr, log); });
    }

    // Hands out texture units to samplers in the order GL lists them: a sampler, a float and
    // another sampler give units 0 and 1. A sampler's unit is stored in the program once, here,
    // and `Apply` binds to the same one.
    void FindUniforms() {
        GLint nextUnit = 0;
        for (GLint index = 0; index < Parameter(GL_ACTIVE_UNIFORMS); ++index) {
            Uniform& uniform = uniforms.emplace_back();
            uniform.name = Text([&](GLsizei size, char* text) {
                GLint count = 0;
                glGetActiveUniform(id, index, size, nullptr, &count, &uniform.type, text);
            });
            uniform.location = glGetUniformLocation(id, uniform.name.c_str());
            if (uniform.type == GL_SAMPLER_2D || uniform.type == GL_SAMPLER_2D_SHADOW) {
                uniform.unit = nextUnit++;
                glProgramUniform1i(id, uniform.location, uniform.unit);
            } else if (uniform.type == GL_IMAGE_2D) {
                // ES does not let an image's unit be set from outside, so the one that the
                // shader's layout names is read back. Image units are counted apart from texture
                // units, so the two may share a number.
                glGetUniformiv(id, uniform.location, &uniform.unit);
            }
        }
    }

    void FindBlocks() {
        GLint count = 0;
        glGetProgramInterfaceiv(id, GL_SHADER_STORAGE_BLOCK, GL_ACTIVE_RESOURCES, &count);
        for (GLint index = 0; index < count; ++index) {
            Block& block = blocks.emplace_back();
            block.name = Text([&](GLsizei size, char* text) {
                glGetProgramResourceName(id, GL_SHADER_STORAGE_BLOCK, index, size, nullptr, text);
            });
            const GLenum property = GL_BUFFER_BINDING;
            GLint binding = 0;
            // The binding point comes from the shader's layout too; the buffer is the program's
            // own, refilled at each `Use`.
            glGetProgramResourceiv(id, GL_SHADER_STORAGE_BLOCK, index, 1, &property, 1, nullptr, &binding);
            block.binding = binding;
            glGenBuffers(1, &block.buffer);
        }
    }

    static void Apply(const Uniform& uniform, const Material& material) {
        const auto vector = [&] {
            const Vec4* value = Lookup<Vec4>(material, uniform.name);
            // Scalars and vectors are all kept as a `Vec4`, of which the uniform takes the leading
            // part: a `vec2` given (3, 4, 5, 6) gets 3 and 4.
            return value ? *value : Vec4(0);
        };
        const auto texture = [&] {
            const auto* value = Lookup<std::shared_ptr<const Texture>>(material, uniform.name);
            // Name 0 unbinds whatever an earlier draw left on the unit.
            return value && *value ? (*value)->Id() : 0;
        };
        switch (uniform.type) {
            case GL_FLOAT: return glUniform1f(uniform.location, vector().x);
            case GL_INT:
            case GL_BOOL: return glUniform1i(uniform.location, ToInt(vector().x));
            case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, glm::value_ptr(vector()));
            case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, glm::value_ptr(vector()));
            case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, 1, glm::value_ptr(vector()));
            case GL_FLOAT_MAT4: {
                const Mat4* matrix = Lookup<Mat4>(material, uniform.name);
                return glUniformMatrix4fv(uniform.location, 1, GL_FALSE, glm::value_ptr(matrix ? *matrix : Mat4(0)));
            }
            case GL_SAMPLER_2D:
            case GL_SAMPLER_2D_SHADOW: {
                const GLuint name = texture();
                glActiveTexture(GL_TEXTURE0 + uniform.unit);
                return glBindTexture(GL_TEXTURE_2D, name);
            }
            case GL_IMAGE_2D: {
                // Bound for writing, so its texels change.
                const auto* image = Lookup<std::shared_ptr<const Texture>>(material, uniform.name);
                if (image && *image) (*image)->MarkChanged();
                return glBindImageTexture(uniform.unit, texture(), 0, GL_FALSE, 0, GL_READ_WRITE, GL_RGBA8);
            }
            // Thrown when the shader is used, not when it is compiled, for types such as `mat3` or
            // `ivec2`.
            default: throw std::runtime_error("[Shader] A material cannot hold the type of " + uniform.name);
        }
    }

    std::vector<Uniform> uniforms;
    std::vector<Block> blocks;
};

std::shared_ptr<const Shader> Shader::Load(const std::string& address) {
    const auto stages = Assets::ReadData(kKind, address);
    if (!stages) return nullptr;
    return std::make_shared<const Shader>(
        address, Source{stages->value("vertex", ""), stages->value("fragment", ""), stages->value("compute", "")});
}

Shader::Shader(std::string shaderName, Source shaderSource)
    : name(std::move(shaderName)), source(std::move(shaderSource)) {}

// Defined here because destroying the programs needs the full `Program` type.
Shader::~Shader() = default;

// If compiling throws, the entry stays null, so the next use tries again and throws again.
Shader::Program& Shader::Compiled(int pass) const {
    auto& program = programs[pass];
    if (!program) program = std::make_unique<Program>(name, source, pass);
    return *program;
}

void Shader::Use(const Material& material, int pass) const { Compiled(pass).Use(material); }

bool Shader::HasKernel(std::string_view kernel) const {
    // A search of the text, so the spelling must match: one space after `void`, none before the
    // parenthesis. That parenthesis keeps `Fill` from matching `void FillAll(`.
    return source.compute.find(fmt::format("void {}(", kernel)) != std::string::npos;
}

Vec3i Shader::WorkGroupSize() const {
    // Stays at 1 in each axis if the program has no compute stage, as GL then reports an error and
    // writes nothing.
    Vec3i size(1);
    glGetProgramiv(Compiled(0).id, GL_COMPUTE_WORK_GROUP_SIZE, glm::value_ptr(size));
    return size;
}

// `groups` counts work groups, not texels: a picture 1920 wide takes 240 groups of size 8.
void Shader::Dispatch(const Material& material, Vec3i groups) const {
    Use(material);
    glDispatchCompute(groups.x, groups.y, groups.z);
    // Shader writes to images and buffers are not ordered with later commands by themselves;
    // without the barrier a following draw could read old texels.
    glMemoryBarrier(GL_ALL_BARRIER_BITS);
}

}  // namespace hexfief
