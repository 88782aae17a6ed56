#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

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

Bitmap Bitmap::LoadPng(const std::filesystem::path& file) {
    const SdlSurface surface(IMG_Load(file.c_str()), &SDL_FreeSurface);
    if (!surface) Fail(file);
    Bitmap bitmap({surface->w, surface->h});
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * 4) != 0) {
        Fail(file);
    }
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), size.x, size.y, 32,
                                                                size.x * 4, SDL_PIXELFORMAT_RGBA32),
                             &SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) Fail(file);
}

}  // namespace hexfief
