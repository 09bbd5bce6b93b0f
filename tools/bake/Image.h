// Pixels: drawing expanded SVG into them, PNG files, and contact sheets.
#pragma once

#include <cstdint>

#include "tools/bake/Job.h"
#include "tools/bake/Svg.h"

namespace bake {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;  // not premultiplied
    bool operator==(const Pixel&) const = default;
};

struct Image {
    Image() = default;
    Image(int width, int height)
        : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    // The smallest box round every pixel that is not wholly transparent.
    Box inkBox() const;

    int width = 0, height = 0;
    std::vector<Pixel> pixels;  // top row first
};

// Turns each data-fit into a transform, innermost first. It takes drawing to know, so renderSvg() does it.
void applyFits(pugi::xml_node node);
// Draws the part `view` of an expanded drawing, stretched to the given size.
Image renderSvg(const std::string& svg, const Box& view, int width, int height);
// Where an expanded drawing has ink, to within a 500th of its size; never too small. Empty if it has none.
Box inkBox(const std::string& svg);

// Leaves out the alpha channel of an opaque image.
void writePng(const fs::path& path, const Image& image);
Image readPng(const fs::path& path);

struct LabelledImage {
    std::string label;
    Image image;
};
// Lays the images out in rows, each shrunk to `largestSide` if it is bigger.
Image contactSheet(const std::vector<LabelledImage>& images, int largestSide);

}  // namespace bake
