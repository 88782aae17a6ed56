/*
 * Opens the window's context, sets the blending, depth and winding state for drawing, and offers
 * helpers that share a few objects made once. At the end of a frame the counter advances, and the
 * textures in the two lists are judged by how long ago they were last used.
 */
#include "engine/render/Gpu.h"

#include <malloc.h>

#include "engine/assets/Assets.h"
#include "engine/core/Global.h"
#include "engine/platform/Window.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace hexfief {

Gpu::Gpu() {
    // Comes first, since the OpenGL calls below need a current context.
    Global<Window>().Open();
    GLint extensions = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
    for (GLint i = 0; i < extensions; ++i) {
        const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (std::string_view(name) == "GL_EXT_texture_compression_s3tc") takesBlocks = true;
    }
    glGenVertexArrays(1, &emptyVertexArray);
    glGenFramebuffers(1, &readFramebuffer);
    glGenFramebuffers(1, &clearFramebuffer);
    // Premultiplied. What is laid over a picture takes away from its alpha, so that the alpha left says how much of
    // each pixel is what was drawn first: the meshes, for the edge smoothing.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // Space is left-handed.
    glFrontFace(GL_CW);
}

bool Gpu::IsOpen() { return GlobalIfMade<Gpu>() != nullptr; }

const Shader& Gpu::BuiltIn(std::string_view address) { return *Asset<Shader>(std::string(address)); }

void Gpu::DrawScreen(const Shader& shader, const Material& material, int pass) {
    shader.Use(material, pass);
    // It has no attributes, so the shader must place the three corners by itself.
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls;
}

void Gpu::BindForReading(const Texture& texture) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
}

void Gpu::ClearToNothing(GLuint texture) {
    GLint drawn = 0;
    // The binding and the scissor test are noted first and put back at the end, so a caller in the
    // middle of a pass can go on drawing.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
    const bool isScissored = glIsEnabled(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, clearFramebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // A clear obeys the scissor box, which would leave the rest of the texture as it was.
    glDisable(GL_SCISSOR_TEST);
    constexpr std::array<GLfloat, 4> kNothing{0, 0, 0, 0};
    glClearBufferfv(GL_COLOR, 0, kNothing.data());
    if (isScissored) glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawn);
}

const Texture& Gpu::White() {
    if (!white) {
        white = std::make_shared<Texture>(Vec2i(1));
        white->Write(Bitmap(Vec2i(1), kWhite));
    }
    return *white;
}

void Gpu::EndFrame() {
    const std::uint64_t now = frame++;
    const TextureBudget& budget = Global<TextureBudget>();
    // Walks a copy, so that the loop stays valid if the list changes during a drop. The loops that
    // release do the same.
    for (const Texture* texture : std::vector(decoding)) {
        if (now - texture->lastUse >= budget.undrawnFrames) texture->DropDecode();
    }
    if (givingBackAt && now >= givingBackAt) {
        givingBackAt = 0;
        for (const Texture* texture : std::vector(fileTextures)) {
            if (texture->lastUse < now) texture->Release();
        }
#ifdef __GLIBC__
        // What they and the scene that went held returns to the system before the next scene's pages are read.
        malloc_trim(0);
#endif
    }
    std::int64_t total = 0;
    for (const Texture* texture : fileTextures) total += texture->bytes;
    // Most frames stay within the budget, and then there is nothing to rank.
    if (total <= budget.bytes) return;
    // The most recently used come first, so the budget is spent on them and the overflow falls on
    // the oldest.
    std::ranges::stable_sort(fileTextures, std::greater{}, &Texture::lastUse);
    std::int64_t bytes = 0;
    for (const Texture* texture : std::vector(fileTextures)) {
        bytes += texture->bytes;
        // With a budget of 100 and sizes 60, 30 and 20, the sums are 60, 90 and 110: only the
        // third is over, and it goes only if it has been idle for `idleFrames`. Textures in recent
        // use may thus keep the total above the budget.
        if (bytes > budget.bytes && now - texture->lastUse >= budget.idleFrames) texture->Release();
    }
}

void Scissor(const std::optional<Rect>& box) {
    if (!box) return glDisable(GL_SCISSOR_TEST);
    const Vec2i corner(glm::round(box->min));
    // Rounds the two edges, not the size, so that adjoining boxes meet: 10.4 to 20.6 becomes
    // corner 10 and size 11. A reversed box gets size 0, as OpenGL refuses a negative one.
    const Vec2i size = glm::max(Vec2i(glm::round(box->max)) - corner, Vec2i(0));
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

void SetAttribute(GLuint location, GLuint binding, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so 255 reads as 1.
    glVertexAttribFormat(location, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLuint>(offset));
    glVertexAttribBinding(location, binding);
}

}  // namespace hexfief
