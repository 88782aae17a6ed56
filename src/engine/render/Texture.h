#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"

namespace hexfief {

/// How long textures from files stay on the graphics side once they are no longer drawn. Reading a picture again stalls
/// the frame that draws it, so none is dropped while drawn in the last `idleFrames`; past that, those longest unused go
/// while all of them, with their mip levels, take more than `bytes`.
struct TextureBudget {
    std::int64_t bytes = 64 << 20;
    /// Twenty seconds: a picture that one scene draws now and then outlives its pauses, and the last scene's soon go.
    std::uint64_t idleFrames = 1200;
    /// A picture decoded ahead and still undrawn after five seconds lets its pixels go.
    std::uint64_t undrawnFrames = 300;
};

/// A picture on the graphics processor. Nothing is sent there before the first use, so making one costs no context.
class Texture {
public:
    /// A page of an atlas.
    static constexpr std::string_view kKind = "texture";
    static std::shared_ptr<const Texture> Load(const std::string& address);

    /// Shadow is a depth that shaders compare with instead of reading.
    enum class Format { Rgba, Depth, Shadow };
    enum class Filter { Linear, Point };

    /// A cleared texture, to be filled by `Write`, a compute shader or drawing.
    explicit Texture(Vec2i size, Format format = Format::Rgba);
    /// A PNG or WebP file, premultiplied and mip-mapped, and dropped when long unused. Once there is a context, making
    /// one starts its decode on another thread; its first draw waits for what is not ready yet.
    explicit Texture(std::filesystem::path picture);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Vec2i Size() const;

    /// Replaces the texels from `corner` on. The batch expects premultiplied colours.
    void Write(const Bitmap& bitmap, Vec2i corner = {0, 0});
    Bitmap Read() const { return Read({0, 0}, Size()); }
    Bitmap Read(Vec2i corner, Vec2i area) const;

    /// The graphics driver's name for the texture; for the render module alone.
    unsigned Id() const;

    /// Starts decoding a picture from a file that is not on the graphics side, so that it is ready when drawn.
    void Prepare() const;
    /// A picture being decoded; for the render module alone.
    struct Decode;

private:
    friend class Gpu;

    void Create() const;
    void Release() const;
    void DropDecode() const;

    std::filesystem::path file;
    Format format = Format::Rgba;
    mutable Vec2i size{0, 0};
    mutable unsigned id = 0;
    /// The frame of the last draw, or of the request for a decode not drawn yet.
    mutable std::uint64_t lastUse = 0;
    mutable std::shared_ptr<Decode> decode;
    /// What a texture from a file takes on the graphics side, with its mip levels.
    mutable std::int64_t bytes = 0;
};

/// Starts decoding the pictures that the scenes after this one draw first, in this order, once there is a context.
class TexturePreload final : public Component {
public:
    static void Describe(Schema<TexturePreload>& schema) { schema.Field("textures", &TexturePreload::textures); }

private:
    void OnUpdate() override;

    std::vector<Asset<Texture>> textures;
};

}  // namespace hexfief
