#include "engine/render/TextureDecode.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/platform/Window.h"

namespace hexfief {
namespace {

/// Whether this thread has a context of its own that shares the window's, in which a decoded picture is sent on at
/// once, so that the main thread neither copies it nor waits for it.
thread_local bool sendsAhead = false;

/// Two threads decode pictures in the order asked for: the first draws come sooner than with one, and fewer decoded
/// pictures wait at once than with more.
class Decoders {
public:
    Decoders() {
        for (int i = 0; i < 2; ++i) {
            std::shared_ptr<SharedContext> context = Global<Window>().ShareContext();
            contexts.push_back(context);
            threads.emplace_back([this, context](const std::stop_token& stop) {
                sendsAhead = context && context->MakeCurrent();
                Work(stop);
                if (context) context->Leave();
            });
        }
    }
    ~Decoders() {
        for (std::jthread& thread : threads) thread.request_stop();
    }

    void Add(std::shared_ptr<Texture::Decode> decode) {
        {
            const std::scoped_lock lock(mutex);
            waiting.push_back(std::move(decode));
        }
        wake.notify_one();
    }

private:
    void Work(const std::stop_token& stop) {
        for (;;) {
            std::shared_ptr<Texture::Decode> decode;
            {
                std::unique_lock lock(mutex);
                if (!wake.wait(lock, stop, [this] { return !waiting.empty(); })) return;
                decode = std::move(waiting.front());
                waiting.pop_front();
            }
            if (decode->Claim()) decode->Run();
        }
    }

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::shared_ptr<Texture::Decode>> waiting;
    /// Held here as well, so that the last of each goes on the main thread, once its thread has ended.
    std::vector<std::shared_ptr<SharedContext>> contexts;
    /// Last, so that they stop before what they use goes.
    std::vector<std::jthread> threads;
};

}  // namespace

Texture::Decode::Levels::Levels(Levels&& other) noexcept { *this = std::move(other); }

Texture::Decode::Levels& Texture::Decode::Levels::operator=(Levels&& other) noexcept {
    sizes = std::move(other.sizes);
    texels = std::move(other.texels);
    blockFormat = other.blockFormat;
    blocks = std::move(other.blocks);
    std::swap(texture, other.texture);
    bytes = other.bytes;
    return *this;
}

Texture::Decode::Levels::~Levels() {
    // Only a decoding thread or the main thread, while its context is open, holds a texture.
    if (texture && (sendsAhead || Gpu::IsOpen())) glDeleteTextures(1, &texture);
}

std::int64_t Texture::Decode::Levels::Upload(int level) {
    const Vec2i size = sizes[level];
    if (!blockFormat) {
        Bitmap& bitmap = texels[level];
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
        bitmap = {};
        return std::int64_t{size.x} * size.y * std::int64_t{sizeof(Color32)};
    }
    std::vector<std::uint8_t> bytes = std::move(blocks[level]);
    glCompressedTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.x, size.y, blockFormat,
                              static_cast<GLsizei>(bytes.size()), bytes.data());
    return std::ssize(bytes);
}

void Texture::Decode::Levels::UploadAll() {
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(sizes.size()), blockFormat ? blockFormat : GL_RGBA8, sizes[0].x,
                   sizes[0].y);
    bytes = 0;
    for (int level = 0; level < std::ssize(sizes); ++level) bytes += Upload(level);
}

void Texture::Decode::SetSampling() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void Texture::Decode::Queue(std::shared_ptr<Decode> decode) { Global<Decoders>().Add(std::move(decode)); }

Texture::Decode::Levels Texture::Decode::Read(const std::filesystem::path& file, TextureKeeping keeping) {
    // An atlas keeps its sprites apart only down to a quarter of their size.
    constexpr int kMipLevels = 3;
    Levels levels;
    std::vector<Bitmap>& texels = levels.texels;
    texels.reserve(kMipLevels);
    // A halved page leaves out its finest level as it is decoded, never holding it whole. Halving a picture of one
    // texel gives the same texel, as keeping it would.
    texels.push_back(keeping.halved ? Bitmap::LoadHalved(file) : Bitmap::Load(file, true));
    const int possible = std::bit_width(static_cast<unsigned>(std::max(texels[0].size.x, texels[0].size.y)));
    const int count = std::min(keeping.mipmapped ? kMipLevels : 1, possible);
    while (std::ssize(texels) < count) texels.push_back(texels.back().Halved());
    for (const Bitmap& level : texels) levels.sizes.push_back(level.size);
    if (!keeping.compressed) return levels;

    const bool withAlpha = !texels[0].IsOpaque();
    levels.blockFormat = withAlpha ? GL_COMPRESSED_RGBA_S3TC_DXT5_EXT : GL_COMPRESSED_RGB_S3TC_DXT1_EXT;
    for (Bitmap& level : texels) {
        levels.blocks.push_back(level.ToBlocks(withAlpha));
        level = {};
    }
    texels.clear();
    return levels;
}

void Texture::Decode::Run() {
    try {
        Levels levels = Read(file, keeping);
        if (sendsAhead && !levels.sizes.empty()) {
            glGenTextures(1, &levels.texture);
            glBindTexture(GL_TEXTURE_2D, levels.texture);
            levels.UploadAll();
            SetSampling();
            glBindTexture(GL_TEXTURE_2D, 0);
            // Finished before the main thread binds it, so that it sees it whole: the wait is this thread's, not a
            // frame's.
            glFinish();
        }
        done.set_value(std::move(levels));
    } catch (...) {
        done.set_exception(std::current_exception());
    }
}

}  // namespace hexfief
