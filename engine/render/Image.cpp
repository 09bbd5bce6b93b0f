/*
 * Checks, decodes and encodes PNG bytes, with libspng for the pictures and zlib for the checksums.
 * `checkPng` walks the chunks without inflating any pixels, so a caller can check bytes first and
 * then have `decodePng` skip the same checks. Decoding multiplies colours by their alpha, the form
 * that `Image` keeps, and encoding to RGBA divides it out again. Saving encodes in memory first
 * and touches the file only once that has worked.
 */
#include "engine/render/Image.h"

#include <spng.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/storage/Files.h"

namespace engine {
namespace {

// Shared by `checkPng` and `decodePng`, so both refuse the same sizes. At four bytes a pixel, the
// largest picture takes 8192 * 8192 * 4 bytes, or 256 MiB.
constexpr std::uint32_t kLongestSide = 8192;

using Codec = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

Codec makeCodec(int flags) {
    return {spng_ctx_new(flags), spng_ctx_free};
}

// Undoes `premultiplied`, though not exactly: 200 at alpha 128 is stored as 100 and comes back as
// 100 * 255 / 128 = 199. Alpha 0 returns early because it cannot be divided by. The cap at 255 is
// for a channel brighter than its alpha, which additive drawing can leave behind.
Color straightened(Color color) {
    if (color.a == 0 || color.a == 255) return color;
    const auto scaled = [&](int value) {
        return static_cast<std::uint8_t>(std::min(255, value * 255 / color.a));
    };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

// For `kRgb` the premultiplied values go out as they are and the alpha is dropped, which gives the
// picture as it looks over black.
std::vector<std::uint8_t> channelsOf(const Image& image, PngFormat format) {
    const std::size_t stride = format == PngFormat::kRgba ? 4 : 3;
    std::vector<std::uint8_t> bytes(image.pixels.size() * stride);
    std::uint8_t* out = bytes.data();
    for (const Color pixel : image.pixels) {
        const Color color = format == PngFormat::kRgba ? straightened(pixel) : pixel;
        out[0] = color.r;
        out[1] = color.g;
        out[2] = color.b;
        if (format == PngFormat::kRgba) out[3] = color.a;
        out += stride;
    }
    return bytes;
}

// The caller must have made sure that four bytes follow `at`. The step through unsigned char keeps
// a byte such as 0x89 from being sign-extended over the higher bytes.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t offset) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + offset]));
    };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

}  // namespace

std::optional<Size> checkPng(std::string_view bytes) {
    constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    if (!bytes.starts_with(kSignature)) return std::nullopt;
    std::optional<Size> size;
    // A chunk takes at least 12 bytes: length, type and checksum, four each. `at` never passes the
    // end, so the unsigned subtraction cannot wrap.
    for (std::size_t at = kSignature.size(); bytes.size() - at >= 12;) {
        const std::uint32_t length = bigEndian(bytes, at);
        // Compared by subtraction, since adding 12 to a huge length could overflow. It must come
        // before the `substr` and the checksum read, which rely on it.
        if (length > bytes.size() - at - 12) return std::nullopt;
        const std::string_view typeAndData = bytes.substr(at + 4, 4 + length);
        const auto* checked = reinterpret_cast<const Bytef*>(typeAndData.data());
        // The checksum covers the type and the data but not the length.
        if (crc32_z(crc32_z(0, nullptr, 0), checked, typeAndData.size()) !=
            bigEndian(bytes, at + 8 + length)) {
            return std::nullopt;
        }
        const std::string_view type = typeAndData.substr(0, 4);
        // The first chunk has to be the header, so every later chunk is reached with a size
        // already known.
        if (!size) {
            if (type != "IHDR" || length != 13) return std::nullopt;
            const std::uint32_t width = bigEndian(bytes, at + 8), height = bigEndian(bytes, at + 12);
            if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide)
                return std::nullopt;
            size = Size{static_cast<float>(width), static_cast<float>(height)};
        }
        if (type == "IEND") return size;
        // A header chunk at 8 with 13 bytes of data leads to the next chunk at 8 + 12 + 13 = 33.
        at += 12 + length;
    }
    return std::nullopt;
}

std::optional<Image> decodePng(std::string_view bytes, Checksums checksums) {
    const Codec codec = makeCodec(checksums == Checksums::kAlreadyChecked ? SPNG_CTX_IGNORE_ADLER32 : 0);
    if (checksums == Checksums::kAlreadyChecked) spng_set_crc_action(codec.get(), SPNG_CRC_USE, SPNG_CRC_USE);
    spng_ihdr header{};
    // The limits stand before the header is read, so an oversized picture fails there and no
    // pixels are allocated for it.
    spng_set_image_limits(codec.get(), kLongestSide, kLongestSide);
    if (spng_set_png_buffer(codec.get(), bytes.data(), bytes.size()) || spng_get_ihdr(codec.get(), &header)) {
        return std::nullopt;
    }
    Image image(static_cast<int>(header.width), static_cast<int>(header.height));
    // Writes straight into the pixels, which relies on a `Color` being four bytes in the order r,
    // g, b, a. `SPNG_DECODE_TRNS` turns a tRNS chunk into alpha.
    if (spng_decode_image(codec.get(), image.pixels.data(), image.pixels.size() * sizeof(Color),
                          SPNG_FMT_RGBA8, SPNG_DECODE_TRNS)) {
        return std::nullopt;
    }
    // A picture without alpha needs no premultiplying. Otherwise every pixel goes through the same sum, which
    // leaves an opaque one as it was and lets the compiler take many pixels at a time.
    spng_trns transparency{};
    // Both colour types with alpha contain the grey-alpha bit. A picture of another type can still
    // be transparent through a tRNS chunk, which the second test finds.
    const bool hasAlpha =
        (header.color_type & SPNG_COLOR_TYPE_GRAYSCALE_ALPHA) == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA ||
        spng_get_trns(codec.get(), &transparency) == 0;
    if (hasAlpha) {
        auto* bytes = reinterpret_cast<std::uint8_t*>(image.pixels.data());
        for (std::size_t at = 0; at < image.pixels.size() * 4; at += 4) {
            const unsigned alpha = bytes[at + 3];
            // The same rounding as `premultiplied`: 200 at alpha 128 becomes (25600 + 127) / 255 =
            // 100.
            for (std::size_t channel = 0; channel < 3; ++channel) {
                bytes[at + channel] = static_cast<std::uint8_t>((bytes[at + channel] * alpha + 127) / 255);
            }
        }
    }
    return image;
}

std::string encodePng(const Image& image, PngFormat format) {
    const Codec codec = makeCodec(SPNG_CTX_ENCODER);
    spng_ihdr header{.width = static_cast<std::uint32_t>(image.width),
                     .height = static_cast<std::uint32_t>(image.height),
                     .bit_depth = 8,
                     .color_type = format == PngFormat::kRgba ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA
                                                              : SPNG_COLOR_TYPE_TRUECOLOR};
    spng_set_option(codec.get(), SPNG_ENCODE_TO_BUFFER, 1);
    // A photo is saved within a frame, so speed counts for more than size.
    spng_set_option(codec.get(), SPNG_IMG_COMPRESSION_LEVEL, 1);
    spng_set_option(codec.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_SUB);
    const std::vector<std::uint8_t> channels = channelsOf(image, format);
    // `SPNG_FMT_PNG` means that the bytes already have the header's layout, so `channelsOf` and
    // `color_type` must agree on the format. An image without width or height is refused here and
    // gives an empty string.
    if (spng_set_ihdr(codec.get(), &header) ||
        spng_encode_image(codec.get(), channels.data(), channels.size(), SPNG_FMT_PNG,
                          SPNG_ENCODE_FINALIZE)) {
        return {};
    }
    std::size_t size = 0;
    int error = 0;
    // The finished buffer passes from the codec to the caller, who has to free it.
    const std::unique_ptr<void, decltype(&std::free)> buffer(spng_get_png_buffer(codec.get(), &size, &error),
                                                             std::free);
    return buffer ? std::string(static_cast<const char*>(buffer.get()), size) : std::string();
}

bool savePng(const Image& image, const std::string& path, PngFormat format) {
    const std::string bytes = encodePng(image, format);
    // An empty encoding stops here, so it never replaces a file that is already there.
    return !bytes.empty() && files().write(path, bytes);
}

}  // namespace engine
