// Pixels in memory, and their way from and to PNG.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// Rows run from the top down. Colours are premultiplied by their alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Image() = default;
    Image(int columns, int rows, Color fill = {0, 0, 0, 0})
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    Color at(int column, int row) const { return pixels[static_cast<std::size_t>(row) * width + column]; }
};

constexpr Color premultiplied(Color color) {
    const auto scaled = [&](int value) { return static_cast<std::uint8_t>((value * color.a + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

enum class PngFormat { kRgb, kRgba };

// The picture's size, when the bytes hold a whole PNG with every chunk intact; nothing otherwise.
std::optional<Size> checkPng(std::string_view bytes);

// Bytes that `checkPng` passed need not have their checksums checked again as they are decoded.
enum class Checksums { kToCheck, kAlreadyChecked };

// Nothing when the bytes are no sound PNG.
std::optional<Image> decodePng(std::string_view bytes, Checksums checksums = Checksums::kToCheck);
// Empty when the image is.
std::string encodePng(const Image& image, PngFormat format);
// Replaces the file whole or not at all. A failure is logged.
bool savePng(const Image& image, const std::string& path, PngFormat format);

}  // namespace engine
