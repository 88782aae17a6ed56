/*
 * Wraps one OpenGL sync object, which a new mark replaces and which is deleted at destruction only
 * while the context exists.
 */
#include "engine/render/Fence.h"

#include "engine/render/Gpu.h"

namespace hexfief {

Fence::~Fence() {
    if (Gpu::IsOpen()) Clear();
}

void Fence::Set() {
    Clear();
    sync = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

bool Fence::IsPassed(bool wait) const {
    // Without `wait` the timeout is 0, a mere poll.
    return sync && glClientWaitSync(static_cast<GLsync>(sync), 0, wait ? GL_TIMEOUT_IGNORED : 0) != GL_TIMEOUT_EXPIRED;
}

void Fence::Clear() {
    glDeleteSync(static_cast<GLsync>(sync));
    sync = nullptr;
}

}  // namespace hexfief
