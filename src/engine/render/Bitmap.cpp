#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Files.h"

namespace hexfief {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

[[noreturn]] void Fail(const std::filesystem::path& file) {
    throw std::runtime_error(file.string() + ": " + SDL_GetError());
}

}  // namespace

void Bitmap::Premultiply() {
    for (Color32& pixel : pixels) {
        if (pixel.a == 255) continue;
        const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    const SdlSurface surface(IMG_Load(file.c_str()), &SDL_FreeSurface);
    if (!surface) Fail(file);
    Bitmap bitmap({surface->w, surface->h});
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * 4) != 0) {
        Fail(file);
    }
    return bitmap;
}

std::string Bitmap::ToPng() const {
    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, size_t itemSize, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), itemSize * count);
        return count;
    };
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), size.x, size.y, 32,
                                                                size.x * 4, SDL_PIXELFORMAT_RGBA32),
                             &SDL_FreeSurface);
    if (!surface || IMG_SavePNG_RW(surface.get(), &sink, 0) != 0) Fail("PNG");
    return bytes;
}

void Bitmap::SavePng(const std::filesystem::path& file) const { WriteFile(absolute(file), ToPng()); }

}  // namespace hexfief
