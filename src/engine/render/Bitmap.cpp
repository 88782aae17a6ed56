/*
 * Reads PNG and WebP pictures into rows of 8-bit RGBA pixels, and turns such pixels into
 * premultiplied, halved, block-compressed or PNG form. The loaders take in the whole file, choose
 * a decoder by its leading bytes and throw with the file's path if reading or decoding fails. A
 * WebP picture wanted at half size has a route of its own that interleaves decoding with halving,
 * while a PNG is decoded whole first; both share the same row arithmetic, so the rounding agrees.
 */
#include "engine/render/Bitmap.h"

#include <png.h>
#include <sys/mman.h>
#include <unistd.h>
#include <webp/decode.h>
#define STB_DXT_IMPLEMENTATION
#include <stb/stb_dxt.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/core/Files.h"

namespace hexfief {
namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view cause) {
    throw std::runtime_error(file.string() + ": " + std::string(cause));
}

/// Lossy pages are WebP, which libwebp premultiplies as it decodes. Its own thread made a page no faster.
Bitmap DecodeWebP(const std::filesystem::path& file, const std::string& bytes, bool premultiplied) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config) || WebPGetFeatures(data, bytes.size(), &config.input) != VP8_STATUS_OK) {
        Fail(file, "not a WebP picture");
    }
    Bitmap bitmap({config.input.width, config.input.height});
    config.output.colorspace = premultiplied ? MODE_rgbA : MODE_RGBA;
    // The decoder writes straight into the bitmap's pixels, so the bitmap must have its final size
    // before this, and there is no output buffer of libwebp's to free.
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {&bitmap.pixels[0].r, bitmap.size.x * 4, bitmap.pixels.size() * sizeof(Color32)};
    if (WebPDecode(data, bytes.size(), &config) != VP8_STATUS_OK) Fail(file, "a damaged WebP picture");
    return bitmap;
}

/// One row of `Bitmap::Halved`: each pixel the mean of the four of rows `top` and `bottom` that it covers.
void HalveRow(const Color32* top, const Color32* bottom, int width, Color32* half, int halfWidth) {
    for (int x = 0; x < halfWidth; ++x) {
        // The clamp matters only for a picture one pixel wide, whose single column then counts
        // twice. An odd last column is otherwise left out: width 5 gives 2 pixels, from columns 0
        // to 3.
        const int left = std::min(2 * x, width - 1), right = std::min(2 * x + 1, width - 1);
        const auto mean = [&](std::uint8_t Color32::* channel) {
            const int sum = top[left].*channel + top[right].*channel;
            // Adding 2 rounds to the nearest: 255, 255, 0 and 0 give 512 / 4 = 128. The plain mean
            // suits premultiplied colours, where a transparent pixel adds nothing to its
            // neighbours' colour.
            return static_cast<std::uint8_t>((sum + bottom[left].*channel + bottom[right].*channel + 2) / 4);
        };
        half[x] = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
    }
}

/// Decodes into memory that is mapped but not yet touched, a piece of the file at a time, halves each pair of rows as
/// soon as both are decoded and gives their memory back, so that only a band of the full size is ever resident.
Bitmap DecodeWebPHalved(const std::filesystem::path& file, const std::string& bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(data, bytes.size(), &features) != VP8_STATUS_OK) Fail(file, "not a WebP picture");
    const Vec2i size(features.width, features.height);
    const std::size_t stride = std::size_t(size.x) * sizeof(Color32);
    const std::size_t length = stride * std::size_t(size.y);
    void* const mapped =
        mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const std::unique_ptr<void, std::function<void(void*)>> unmap(mapped, [length](void* at) { munmap(at, length); });
    auto* const full = static_cast<std::uint8_t*>(mapped);
    // Declared after `unmap`, so it is destroyed first, while the memory it writes to is still
    // mapped.
    const std::unique_ptr<WebPIDecoder, decltype(&WebPIDelete)> decoder(
        WebPINewRGB(MODE_rgbA, full, length, static_cast<int>(stride)), &WebPIDelete);
    if (!decoder) throw std::bad_alloc();

    // A piece small enough that a band stays a small part of the picture, large enough that feeding costs nothing.
    constexpr std::size_t kPiece = 128 << 10;
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    Bitmap half(glm::max(size / 2, Vec2i(1)));
    const auto row = [&](int y) { return reinterpret_cast<const Color32*>(full + std::size_t(y) * stride); };
    int halvedRows = 0;
    std::size_t givenBack = 0;
    for (std::size_t fed = 0;;) {
        const std::size_t piece = std::min(kPiece, bytes.size() - fed);
        const VP8StatusCode status = WebPIAppend(decoder.get(), data + fed, piece);
        fed += piece;
        // Suspended only means that more bytes are wanted; once the whole file has been fed it
        // means that the file is cut short. The last piece therefore either finishes the picture
        // or throws, which ends the loop.
        if (status != VP8_STATUS_OK && (status != VP8_STATUS_SUSPENDED || fed == bytes.size())) {
            Fail(file, "a damaged WebP picture");
        }
        int decodedRows = 0;
        WebPIDecGetRGB(decoder.get(), &decodedRows, nullptr, nullptr, nullptr);
        // Halves a pair only when its lower row is decoded: with 5 rows ready, pairs 0-1 and 2-3
        // are done and row 4 waits for row 5. In a picture one row high the clamp pairs the row
        // with itself.
        for (; halvedRows < half.size.y && std::min(2 * halvedRows + 1, size.y - 1) < decodedRows; ++halvedRows) {
            HalveRow(row(std::min(2 * halvedRows, size.y - 1)), row(std::min(2 * halvedRows + 1, size.y - 1)), size.x,
                     &half.At(0, halvedRows), half.size.x);
        }
        // Rounded down to whole pages, as the page holding the next unhalved row must stay. With a
        // stride of 4000, pages of 4096 and 3 halved rows, 24000 bytes become 20480. Pages given
        // back read as zero afterwards, so no row may be needed again once halved.
        const std::size_t done = std::size_t(2 * halvedRows) * stride / page * page;
        if (done > givenBack) {
            madvise(full + givenBack, done - givenBack, MADV_DONTNEED);
            givenBack = done;
        }
        // Tested only after the halving above, so that the rows the last piece brought are not
        // lost.
        if (status == VP8_STATUS_OK) break;
    }
    return half;
}

bool IsWebP(const std::string& bytes) {
    // The four bytes between the two tags hold a length and are not compared. The size test comes
    // first because `substr` throws when it starts past the end.
    return bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP";
}

Bitmap DecodePng(const std::filesystem::path& file, const std::string& bytes, bool premultiplied) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) Fail(file, image.message);
    // Makes libpng convert whatever the file holds, such as palette or grey, to the four bytes of
    // a `Color32`.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap({static_cast<int>(image.width), static_cast<int>(image.height)});
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) Fail(file, image.message);
    if (premultiplied) bitmap.Premultiply();
    return bitmap;
}

}  // namespace

void Bitmap::Premultiply() {
    for (Color32& pixel : pixels) {
        // Opaque pixels would come out unchanged. For others the 127 rounds to the nearest: 200 at
        // alpha 128 gives 25727 / 255 = 100. A second call would darken the picture again.
        if (pixel.a == 255) continue;
        const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

Bitmap Bitmap::Halved() const {
    Bitmap half(glm::max(size / 2, Vec2i(1)));
    for (int y = 0; y < half.size.y; ++y) {
        HalveRow(&At(0, std::min(2 * y, size.y - 1)), &At(0, std::min(2 * y + 1, size.y - 1)), size.x, &half.At(0, y),
                 half.size.x);
    }
    return half;
}

bool Bitmap::IsOpaque() const {
    // An empty picture counts as opaque.
    return std::ranges::all_of(pixels, [](Color32 pixel) { return pixel.a == 255; });
}

std::vector<std::uint8_t> Bitmap::ToBlocks(bool withAlpha) const {
    // Rounds up, so that a partial block gets a whole one: 5 by 4 texels make 2 by 1 blocks, 32
    // bytes with alpha.
    const Vec2i blocks = (size + 3) / 4;
    const int blockBytes = withAlpha ? 16 : 8;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(blocks.x * blocks.y * blockBytes));
    std::uint8_t* out = bytes.data();
    std::array<Color32, 16> block;
    for (int by = 0; by < blocks.y; ++by) {
        for (int bx = 0; bx < blocks.x; ++bx, out += blockBytes) {
            // Gathers the texels row by row, `i % 4` across and `i / 4` down. At width 5 the
            // second block asks for columns 4 to 7 and gets column 4 each time.
            for (int i = 0; i < 16; ++i)
                block[i] = At(std::min(bx * 4 + i % 4, size.x - 1), std::min(by * 4 + i / 4, size.y - 1));
            stb_compress_dxt_block(out, &block[0].r, withAlpha ? 1 : 0, STB_DXT_NORMAL);
        }
    }
    return bytes;
}

Bitmap Bitmap::Load(const std::filesystem::path& file, bool premultiplied) {
    const std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) Fail(file, "cannot be read");
    // The content decides, not the file's extension; whatever lacks the WebP header goes to
    // libpng, which rejects what is not a PNG.
    return IsWebP(*bytes) ? DecodeWebP(file, *bytes, premultiplied) : DecodePng(file, *bytes, premultiplied);
}

Bitmap Bitmap::LoadHalved(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) Fail(file, "cannot be read");
    if (IsWebP(*bytes)) return DecodeWebPHalved(file, *bytes);
    // Premultiplied before halving, to match the WebP route, whose decoder yields premultiplied
    // rows.
    return DecodePng(file, *bytes, true).Halved();
}

std::string Bitmap::ToPng() const {
    std::string bytes;
    const auto append = [](png_structp writer, png_bytep data, size_t count) {
        static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), count);
    };
    // Checked before libpng's structures exist, so that this throw leaves nothing to free.
    if (pixels.empty()) throw std::runtime_error("PNG: the picture is empty");
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(writer);
    // libpng hands each chunk of output to `append`, which finds `bytes` through the io pointer.
    // Memory needs no flushing, hence the empty last function.
    png_set_write_fn(writer, &bytes, append, [](png_structp) {});
    // Flat colours pack smaller, and twice as fast, without a row filter.
    png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(writer, info, size.x, size.y, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_write_info(writer, info);
    // Pixels go out as they are stored: a premultiplied picture is not turned back to straight
    // alpha.
    for (int y = 0; y < size.y; ++y) png_write_row(writer, &At(0, y).r);
    png_write_end(writer, nullptr);
    png_destroy_write_struct(&writer, &info);
    return bytes;
}

void Bitmap::SavePng(const std::filesystem::path& file) const { WriteFile(absolute(file), ToPng()); }

}  // namespace hexfief
