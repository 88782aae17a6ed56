#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"

namespace hexfief {

/// How a picture from a file is kept on the graphics side.
struct TextureKeeping {
    /// In compressed blocks where the driver can: a quarter of the memory, an eighth for an opaque page, for a little
    /// sharpness and a dearer sampling on a software renderer.
    bool compressed = false;
    /// Without mip levels, a third less, for a picture never drawn at much less than half its size.
    bool mipmapped = true;
    /// Without its finest level, a quarter of the memory, for a picture drawn at no more than 0.7 of its size: there
    /// sampling takes the next level anyway.
    bool halved = false;
};

/// How textures from files are kept on the graphics side, and how long once they are no longer drawn. Reading a picture
/// again stalls the frame that draws it, so none is dropped while drawn in the last `idleFrames`; past that, those
/// longest unused go while all of them, with their mip levels, take more than `bytes`.
struct TextureBudget {
    /// Pages by the start of their addresses: those kept compressed, those without mip levels, and those halved in a
    /// window of at most `halvedUpToRows` rows.
    std::vector<std::string> compressed, unmipped, halved;
    int halvedUpToRows = 0;
    std::int64_t bytes = 64 << 20;
    /// Twenty seconds: a picture that one scene draws now and then outlives its pauses, and the last scene's soon go.
    std::uint64_t idleFrames = 1200;
    /// A picture decoded ahead and still undrawn after five seconds lets its pixels go.
    std::uint64_t undrawnFrames = 300;
};

/// A picture on the graphics processor. Making one opens no context: nothing is sent there before there is one.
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
    /// A PNG or WebP file, premultiplied, and dropped when long unused. Once there is a context, making one starts its
    /// decode on another thread, which also sends it to the graphics side where the platform lets it share the
    /// context; its first draw waits for what is not ready yet.
    explicit Texture(std::filesystem::path picture, TextureKeeping keeping = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Vec2i Size() const;
    /// What a texture from a file takes on the graphics side, with its mip levels, while it is there.
    std::int64_t Bytes() const { return bytes; }

    /// Replaces the texels from `corner` on. The batch expects premultiplied colours.
    void Write(const Bitmap& bitmap, Vec2i corner = {0, 0});
    Bitmap Read() const { return Read({0, 0}, Size()); }
    Bitmap Read(Vec2i corner, Vec2i area) const;

    /// The graphics driver's name for the texture; for the render module alone.
    unsigned Id() const;
    /// Differs from that of every other texture, and changes whenever its texels may have: they are written, drawn
    /// into or computed. A picture from a file keeps its own.
    std::uint64_t Version() const { return version; }
    /// Gives it a new version; for the render module alone, as it changes the texels.
    void MarkChanged() const;

    /// Starts decoding a picture from a file that is not on the graphics side, so that it is ready when drawn.
    void Prepare() const;
    /// Gives back the pictures from files that a frame does not draw, at its end: a scene that has gone or been hidden
    /// lets its pages go before the next one's are decoded. The frame is this one, or the next for what is still
    /// drawn in this one while it closes. A page given back is read again when drawn again.
    enum class Frame { This, Next };
    static void GiveBackUndrawn(Frame frame = Frame::Next);
    /// A picture being decoded; for the render module alone.
    struct Decode;

private:
    friend class Gpu;

    void Create() const;
    void Release() const;
    void DropDecode() const;
    /// How its picture goes to the graphics side, where there is a context: compressed only where the driver takes it.
    TextureKeeping Sent() const;

    std::filesystem::path file;
    TextureKeeping keeping;
    Format format = Format::Rgba;
    mutable Vec2i size{0, 0};
    mutable unsigned id = 0;
    /// The frame of the last draw, or of the request for a decode not drawn yet.
    mutable std::uint64_t lastUse = 0;
    mutable std::shared_ptr<Decode> decode;
    mutable std::int64_t bytes = 0;
    mutable std::uint64_t version;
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
