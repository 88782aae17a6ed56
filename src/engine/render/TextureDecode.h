#pragma once

#include <atomic>
#include <future>

#include "engine/render/Gpu.h"
#include "engine/render/Texture.h"

namespace hexfief {

/// A picture and its mip levels, decoded by whichever comes first: a decoding thread or the first draw. For the render
/// module alone.
struct Texture::Decode {
    /// As the graphics side takes them: texels, or blocks of a compressed format.
    struct Levels {
        std::vector<Vec2i> sizes;
        std::vector<Bitmap> texels;
        /// The blocks' format, or none.
        GLenum blockFormat = 0;
        std::vector<std::vector<std::uint8_t>> blocks;
        /// Already on the graphics side, where the decoding thread has a context of its own: a texture that is
        /// complete, and what it takes there. Let go with the levels unless taken.
        GLuint texture = 0;
        std::int64_t bytes = 0;

        Levels() = default;
        Levels(Levels&& other) noexcept;
        Levels& operator=(Levels&& other) noexcept;
        ~Levels();

        /// Writes one level into the bound texture and lets its memory go; returns what it takes there.
        std::int64_t Upload(int level);
        /// Writes every level into the bound texture, which has no storage yet.
        void UploadAll();
    };

    Decode(std::filesystem::path picture, TextureKeeping keeping) : file(std::move(picture)), keeping(keeping) {}

    /// Hands it to one of the decoding threads, which take them in the order queued.
    static void Queue(std::shared_ptr<Decode> decode);
    /// Mip levels are made here rather than by the driver, which would first compile a shader for them.
    static Levels Read(const std::filesystem::path& file, TextureKeeping keeping);
    /// Sets the sampling of the bound texture from a file.
    static void SetSampling();

    /// True for the one side that takes it to decode; a decode no longer wanted is claimed too, so that none runs it.
    bool Claim() { return !claimed.exchange(true); }
    void Run();

    const std::filesystem::path file;
    const TextureKeeping keeping;
    std::atomic<bool> claimed = false;
    std::promise<Levels> done;
    std::future<Levels> levels = done.get_future();
};

}  // namespace hexfief
