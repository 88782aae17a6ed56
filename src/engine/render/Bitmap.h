#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"

namespace hexfief {

/// A colour in eight bits a channel, as vertices and pixels hold it.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    Color32(const Color& color) : r(Byte(color.r)), g(Byte(color.g)), b(Byte(color.b)), a(Byte(color.a)) {}

    bool operator==(const Color32&) const = default;

private:
    static std::uint8_t Byte(float v) { return v >= 1 ? 255 : v > 0 ? static_cast<std::uint8_t>(v * 255 + 0.5f) : 0; }
};

/// Pixels in memory. Row 0 is the top of a picture and v = 0 of a texture.
struct Bitmap {
    Vec2i size{0, 0};
    std::vector<Color32> pixels;

    Bitmap() = default;
    explicit Bitmap(Vec2i bitmapSize, Color32 fill = {})
        : size(bitmapSize), pixels(static_cast<std::size_t>(size.x * size.y), fill) {}
    Bitmap(const Bitmap&) = default;
    Bitmap& operator=(const Bitmap&) = default;
    // Said not to throw, which glm's vectors do not say of themselves, so that a growing vector of bitmaps moves its
    // pixels rather than copying them.
    Bitmap(Bitmap&&) noexcept = default;
    Bitmap& operator=(Bitmap&&) noexcept = default;

    Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y * size.x + x)]; }
    const Color32& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * size.x + x)]; }

    /// Multiplies each colour by its alpha, the form in which the batch expects its textures.
    void Premultiply();
    /// Half as wide and high, each pixel the mean of the four it covers: the next mip level of a premultiplied picture.
    Bitmap Halved() const;
    bool IsOpaque() const;
    /// The picture in S3TC blocks of four by four texels, row by row: eight bytes a block without alpha (DXT1),
    /// sixteen with (DXT5). Edges that fall short of a block repeat their last texels.
    std::vector<std::uint8_t> ToBlocks(bool withAlpha) const;

    /// The bytes of a PNG file.
    std::string ToPng() const;
    /// A PNG or WebP file. Both throw, naming the file and the cause.
    static Bitmap Load(const std::filesystem::path& file, bool premultiplied = false);
    /// The same as `Load(file, true).Halved()`. A WebP picture is halved a band at a time as it is decoded, so that
    /// its full size is never held whole: for a large page, tens of MiB less at the moment it is read.
    static Bitmap LoadHalved(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;
};
static_assert(std::is_nothrow_move_constructible_v<Bitmap>);

}  // namespace hexfief
