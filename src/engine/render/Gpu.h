#pragma once

#include <GLES3/gl31.h>
// The extensions' names, which need the core's types.
#include <GLES2/gl2ext.h>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"

namespace hexfief {

class Shader;
class Texture;

/// What the render module's sources share of the graphics context. Making `Global<Gpu>()` opens the context, and all
/// its objects go with it. Nothing outside the module includes this header.
class Gpu {
public:
    Gpu();

    /// Whether there is still a context in which to delete things.
    static bool IsOpen();
    /// One of the engine's own shaders.
    static const Shader& BuiltIn(std::string_view address);

    /// Covers the bound target with one triangle.
    void DrawScreen(const Shader& shader, const Material& material, int pass);
    /// A framebuffer for reading, with `texture` as its colour.
    void BindForReading(const Texture& texture);
    const Texture& White();
    /// Clears a colour texture to transparent black on the graphics side, whatever is bound for drawing.
    void ClearToNothing(GLuint texture);

    /// Drops the textures from files that went longest unused, and the decodes left undrawn, as `TextureBudget` allows.
    void EndFrame();

    /// Whether the driver keeps textures in S3TC blocks.
    bool takesBlocks = false;
    std::uint64_t frame = 1;
    /// The frame at whose end the textures from files that it did not draw are dropped; 0 for none.
    std::uint64_t givingBackAt = 0;
    int drawCalls = 0;
    std::vector<const Texture*> fileTextures;
    /// Those whose pictures are being decoded, or wait decoded for their first draw.
    std::vector<const Texture*> decoding;

private:
    GLuint emptyVertexArray = 0;
    GLuint readFramebuffer = 0;
    GLuint clearFramebuffer = 0;
    std::shared_ptr<Texture> white;
};

/// Keeps drawing within a box of the bound target's pixels (y up, rounded to whole pixels); nothing lets it draw
/// everywhere.
void Scissor(const std::optional<Rect>& box);

/// Declares one attribute of the bound vertex array. Bytes are read as fractions.
void SetAttribute(GLuint location, GLuint binding, GLint count, GLenum type, std::size_t offset);

template <class T>
void FillBuffer(GLenum target, GLuint buffer, const std::vector<T>& data, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), usage);
}

/// Writes into a buffer that is written anew each frame, keeping its storage while the data fit: storage made afresh
/// is new memory, each page of which faults in at the first write.
template <class T>
void StreamBuffer(GLenum target, GLuint buffer, std::size_t& capacity, const std::vector<T>& data) {
    glBindBuffer(target, buffer);
    const std::size_t bytes = data.size() * sizeof(T);
    if (bytes > capacity) {
        capacity = std::max(bytes, capacity * 2);
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data.data());
}

}  // namespace hexfief
