#include "engine/render/Texture.h"

#include "engine/assets/Assets.h"
#include "engine/render/Gpu.h"

namespace hexfief {
namespace {

/// An atlas keeps its sprites apart only down to a quarter of their size.
constexpr int kMipLevels = 3;
/// Textures are changed on a unit that no shader uses, so that one made in mid-draw unbinds nothing.
constexpr GLenum kScratchUnit = GL_TEXTURE15;

void BindScratch(GLuint id) {
    glActiveTexture(kScratchUnit);
    glBindTexture(GL_TEXTURE_2D, id);
}

void SetFilters(GLint smaller, GLint larger) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smaller);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, larger);
}

void WriteBound(const Bitmap& bitmap, Vec2i corner, int level = 0) {
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

}  // namespace

std::shared_ptr<const Texture> Texture::Load(const std::string& address) {
    return Assets::Exists(kKind, address) ? std::make_shared<const Texture>(Assets::PathOf(kKind, address)) : nullptr;
}

Texture::Texture(Vec2i textureSize, Format textureFormat) : format(textureFormat), size(textureSize) {}

Texture::Texture(std::filesystem::path picture) : file(std::move(picture)) {}

Texture::~Texture() { Release(); }

Vec2i Texture::Size() const {
    if (size.x == 0) Id();
    return size;
}

unsigned Texture::Id() const {
    lastUse = Global<Gpu>().frame;
    if (!id) Create();
    return id;
}

void Texture::Create() const {
    Bitmap bitmap;
    if (!file.empty()) {
        bitmap = Bitmap::Load(file);
        bitmap.Premultiply();
        size = bitmap.size;
    }
    glGenTextures(1, &id);
    BindScratch(id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    if (format == Format::Depth) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, size.x, size.y);
        SetFilters(GL_NEAREST, GL_NEAREST);
    } else if (format == Format::Shadow) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        SetFilters(GL_LINEAR, GL_LINEAR);
    } else if (file.empty()) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        WriteBound(Bitmap(size), {0, 0});
        SetFilters(GL_LINEAR, GL_LINEAR);
    } else {
        const int levels = std::min<int>(kMipLevels, std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))));
        glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
        // Made here rather than by the driver, which would first compile a shader for it.
        bytes = 0;
        for (int level = 0; level < levels; ++level) {
            if (level > 0) bitmap = bitmap.Halved();
            WriteBound(bitmap, {0, 0}, level);
            bytes += std::ssize(bitmap.pixels) * std::int64_t(sizeof(Color32));
        }
        SetFilters(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR);
        Global<Gpu>().fileTextures.push_back(this);
    }
}

void Texture::Release() const {
    if (id && Gpu::IsOpen()) {
        glDeleteTextures(1, &id);
        std::erase(Global<Gpu>().fileTextures, this);
    }
    id = 0;
}

void Texture::Write(const Bitmap& bitmap, Vec2i corner) {
    BindScratch(Id());
    WriteBound(bitmap, corner);
}

Bitmap Texture::Read(Vec2i corner, Vec2i area) const {
    Global<Gpu>().BindForReading(*this);
    Bitmap bitmap(area);
    glReadPixels(corner.x, corner.y, area.x, area.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

}  // namespace hexfief
