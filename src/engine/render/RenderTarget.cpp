/*
 * Pairs a picture with a framebuffer that is made at the first `Bind`. `Resize` must come before
 * `Bind`, which needs the picture.
 */
#include "engine/render/RenderTarget.h"

#include "engine/core/Global.h"
#include "engine/render/Gpu.h"

namespace hexfief {

void RenderTarget::Resize(Vec2i newSize) {
    newSize = glm::max(newSize, Vec2i(1));
    if (newSize == size) return;
    Release();
    size = newSize;
    picture = std::make_shared<Texture>(size);
}

void RenderTarget::Release() {
    if (framebuffer && Gpu::IsOpen()) glDeleteFramebuffers(1, &framebuffer);
    framebuffer = 0;
    picture.reset();
    // `Resize` clamps to at least 1 by 1, so the next call never matches this and makes new
    // storage.
    size = {0, 0};
}

void RenderTarget::Swap(RenderTarget& other) {
    std::swap(size, other.size);
    std::swap(picture, other.picture);
    std::swap(framebuffer, other.framebuffer);
}

void RenderTarget::Bind(const Texture* depth) {
    const GLuint color = picture->Id();
    picture->MarkChanged();
    if (!framebuffer) glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    // Without `depth`, texture 0 takes off what an earlier `Bind` attached.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth ? depth->Id() : 0, 0);
    glViewport(0, 0, size.x, size.y);
    Scissor(confined);
}

}  // namespace hexfief
