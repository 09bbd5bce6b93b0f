/*
 * Converts between plain RGBA images and Cairo surfaces, which hold each pixel as one 32-bit word
 * with the colour already multiplied by alpha. Both directions reach the pixels through data(),
 * which flushes first; writes end with a dirty mark.
 */
#include "tools/bake/Canvas.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {

constexpr int kLargestSide = 8192;

Canvas::Canvas(int width, int height) {
    if (width < 1 || height < 1 || width > kLargestSide || height > 4 * kLargestSide - 1) {
        throw Error(fmt::format("cannot draw {} x {} pixels", width, height));
    }
    surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    context_.reset(cairo_create(surface()));
}

Canvas::Canvas(const Image& image) : Canvas(image.width, image.height) {
    std::ranges::transform(image.pixels, data(), [](Pixel p) {
        // Adding 127 rounds to the nearest level: 200 at alpha 128 gives 25727 / 255 = 100.
        const auto scaled = [&](uint32_t level) { return (level * p.a + 127) / 255; };
        return scaled(255) << 24 | scaled(p.r) << 16 | scaled(p.g) << 8 | scaled(p.b);
    });
    cairo_surface_mark_dirty(surface());
}

Image Canvas::image() const {
    Image image(cairo_image_surface_get_width(surface()), cairo_image_surface_get_height(surface()));
    const uint32_t* packed = data();
    std::transform(packed, packed + image.pixels.size(), image.pixels.begin(), [](uint32_t argb) {
        const uint32_t alpha = argb >> 24;
        // Alpha 0 leaves no colour to recover, and the division below needs a divisor.
        if (alpha == 0) return Pixel{};
        const auto level = [&](int shift) {
            // The 100 above comes back as 25564 / 128 = 199, so a trip through a canvas can shift
            // a colour slightly.
            return static_cast<uint8_t>(std::min(255u, ((argb >> shift & 255) * 255 + alpha / 2) / alpha));
        };
        return Pixel{level(16), level(8), level(0), static_cast<uint8_t>(alpha)};
    });
    return image;
}

uint32_t* Canvas::data() const {
    cairo_surface_flush(surface());
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface()));
}

}  // namespace bake
