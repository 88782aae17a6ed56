/*
 * Creates textures on the graphics side lazily: constructing one makes no GL object, and `Id`
 * calls `Create` when there is none. For a picture from a file, `Prepare` may queue a decode
 * ahead, which `Create` then takes over instead of reading the file itself. `Id` also stamps the
 * frame of use. `Gpu` lists the textures being decoded and those made from files, so dropping a
 * decode or releasing a texture also takes it off its list.
 */
#include "engine/render/Texture.h"

#include "engine/assets/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/render/Gpu.h"
#include "engine/render/TextureDecode.h"

namespace hexfief {

namespace {

/// Textures are changed on a unit that no shader uses, so that one made in mid-draw unbinds nothing.
constexpr GLenum kScratchUnit = GL_TEXTURE15;

/// The last version given to a texture.
std::uint64_t lastVersion = 0;

void BindScratch(GLuint id) {
    // The scratch unit stays active afterwards, so the parameter and storage calls that follow act
    // on this texture.
    glActiveTexture(kScratchUnit);
    glBindTexture(GL_TEXTURE_2D, id);
}

void SetFilters(GLint smaller, GLint larger) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smaller);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, larger);
}

void WriteBound(const Bitmap& bitmap, Vec2i corner) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

}  // namespace

std::shared_ptr<const Texture> Texture::Load(const std::string& address) {
    if (!Assets::Exists(kKind, address)) return nullptr;
    const TextureBudget& budget = Global<TextureBudget>();
    const auto named = [&](const std::vector<std::string>& starts) {
        return std::ranges::any_of(starts, [&](const std::string& start) { return address.starts_with(start); });
    };
    // The window's rows are looked at once, here: a listed page loaded in a taller window is kept
    // whole.
    return std::make_shared<const Texture>(
        Assets::PathOf(kKind, address),
        TextureKeeping{.compressed = named(budget.compressed),
                       .mipmapped = !named(budget.unmipped),
                       .halved = named(budget.halved) && Screen::Size().y <= budget.halvedUpToRows});
}

Texture::Texture(Vec2i textureSize, Format textureFormat)
    : format(textureFormat), size(textureSize), version(++lastVersion) {}

Texture::Texture(std::filesystem::path picture, TextureKeeping keeping)
    : file(std::move(picture)), keeping(keeping), version(++lastVersion) {
    Prepare();
}

Texture::~Texture() {
    // Both steps take this texture off the lists in `Gpu`, which would otherwise point at freed
    // memory.
    DropDecode();
    Release();
}

Vec2i Texture::Size() const {
    // A picture's size is known only from its decoded levels, so the first call may wait for the
    // decode and create the texture.
    if (size.x == 0) Id();
    return size;
}

unsigned Texture::Id() const {
    lastUse = Global<Gpu>().frame;
    if (!id) Create();
    return id;
}

void Texture::Prepare() const {
    // Repeated calls do nothing while a decode is pending or the texture exists, so no picture is
    // queued twice.
    if (file.empty() || id || decode || !Gpu::IsOpen()) return;
    decode = std::make_shared<Decode>(file, Sent());
    lastUse = Global<Gpu>().frame;
    Global<Gpu>().decoding.push_back(this);
    Decode::Queue(decode);
}

void Texture::GiveBackUndrawn(Frame frame) {
    // In frame 100, `This` marks 100 and `Next` 101; a later call replaces the mark.
    if (Gpu::IsOpen()) Global<Gpu>().givingBackAt = Global<Gpu>().frame + (frame == Frame::Next ? 1 : 0);
}

TextureKeeping Texture::Sent() const {
    TextureKeeping sent = keeping;
    sent.compressed = sent.compressed && Global<Gpu>().takesBlocks;
    return sent;
}

void Texture::DropDecode() const {
    if (!decode) return;
    // Claimed but not run, so a decode that no thread has begun is not carried out.
    decode->Claim();
    decode = nullptr;
    if (Gpu::IsOpen()) std::erase(Global<Gpu>().decoding, this);
}

void Texture::Create() const {
    Decode::Levels levels;
    if (decode) {
        // Decoded here if no thread has begun it yet, else awaited.
        const std::shared_ptr<Decode> started = std::exchange(decode, nullptr);
        std::erase(Global<Gpu>().decoding, this);
        if (started->Claim()) started->Run();
        // `get` waits for the result, so a claimed decode must have run by now, or the wait would
        // not end.
        levels = started->levels.get();
    } else if (!file.empty()) {
        levels = Decode::Read(file, Sent());
    }
    if (!levels.sizes.empty()) size = levels.sizes[0];
    if (!file.empty()) {
        // Taking the name leaves 0 in `levels`, so this texture alone owns it from here on.
        if (levels.texture) {
            // Sent already by the thread that decoded it.
            id = std::exchange(levels.texture, 0);
        } else {
            glGenTextures(1, &id);
            BindScratch(id);
            levels.UploadAll();
            Decode::SetSampling();
        }
        bytes = levels.bytes;
        Global<Gpu>().fileTextures.push_back(this);
        // Leaves before `MarkChanged`: the same picture read again keeps its version.
        return;
    }
    // Made again after a release, it starts cleared.
    MarkChanged();
    glGenTextures(1, &id);
    BindScratch(id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    if (format == Format::Depth) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, size.x, size.y);
        SetFilters(GL_NEAREST, GL_NEAREST);
    } else if (format == Format::Shadow) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size.x, size.y);
        // A lookup now gives the outcome of a comparison, and the linear filter may blend the
        // outcomes of neighbouring texels.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        SetFilters(GL_LINEAR, GL_LINEAR);
    } else {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        // New storage has undefined texels, so colour is cleared before anything can sample it.
        Global<Gpu>().ClearToNothing(id);
        SetFilters(GL_LINEAR, GL_LINEAR);
    }
}

void Texture::Release() const {
    // Once the context is closed there is nothing to delete, and the name is merely forgotten.
    if (id && Gpu::IsOpen()) {
        glDeleteTextures(1, &id);
        std::erase(Global<Gpu>().fileTextures, this);
    }
    id = 0;
}

void Texture::Write(const Bitmap& bitmap, Vec2i corner) {
    // `Id` may have to create the texture first. The bitmap must fit within it from `corner` on,
    // or GL rejects the write.
    BindScratch(Id());
    WriteBound(bitmap, corner);
    MarkChanged();
}

// All textures draw on one rising counter, so a new version matches no earlier one.
void Texture::MarkChanged() const { version = ++lastVersion; }

Bitmap Texture::Read(Vec2i corner, Vec2i area) const {
    Global<Gpu>().BindForReading(*this);
    Bitmap bitmap(area);
    glReadPixels(corner.x, corner.y, area.x, area.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

void TexturePreload::OnUpdate() {
    // Pictures are decoded to be drawn, so a run that draws nothing, and has no context, decodes nothing.
    if (!Gpu::IsOpen()) return;
    for (const Asset<Texture>& texture : textures) {
        if (texture) texture->Prepare();
    }
    // Runs one pass only; until a context is open it stays enabled and tries again at the next
    // update.
    SetEnabled(false);
}

HEXFIEF_COMPONENT(TexturePreload);

}  // namespace hexfief
